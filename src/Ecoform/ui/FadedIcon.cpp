// SPDX-License-Identifier: GPL-3.0-or-later
#include "FadedIcon.h"

#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace Ecoform {

namespace {

// Used by both paint and scaledPixmap, so that an icon fades equally whichever way it is drawn.
constexpr qreal DisabledOpacity = 0.35;

// Wraps an icon and answers requests for its disabled look with the normal picture at reduced
// opacity; sizes are passed on unchanged.
class TFadedIconEngine : public QIconEngine {
public:
    explicit TFadedIconEngine(const QIcon &icon) : m_icon(icon) {}

    QIconEngine *clone() const override { return new TFadedIconEngine(m_icon); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Without save and restore the lowered opacity would carry over to whatever the caller
        // paints next.
        painter->save();
        if (mode == QIcon::Disabled)
            painter->setOpacity(DisabledOpacity);
        m_icon.paint(painter, rect, Qt::AlignCenter, QIcon::Normal, state);
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // Asking for the Disabled pixmap would bring back the style's greying, so the Normal one
        // is fetched and faded below.
        const QPixmap shown = m_icon.pixmap(size, scale, mode == QIcon::Disabled ? QIcon::Normal : mode, state);
        if (mode != QIcon::Disabled)
            return shown;
        QPixmap faded(shown.size());
        // The size is in device pixels, so the ratio must be copied before painting: a 32x32
        // pixmap of ratio 2 then covers 16x16 units exactly.
        faded.setDevicePixelRatio(shown.devicePixelRatio());
        // A new pixmap has undefined contents until it is filled.
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(DisabledOpacity);
        painter.drawPixmap(0, 0, shown);
        return faded;
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }

    bool isNull() override { return m_icon.isNull(); }

private:
    QIcon m_icon;
};

} // namespace

QIcon FadedWhenDisabled(const QIcon &icon)
{
    // QIcon takes ownership of the engine.
    return QIcon(new TFadedIconEngine(icon));
}

} // namespace Ecoform
