// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartDataText.h"

#include <QStringList>

#include "Ecoform/charts/ChartContent.h"
#include "Ecoform/report/ResultsReport.h"
#include "ShortestNumber.h"

namespace Chartfrm {

namespace {

bool SharedX(const Ecoform::ChartContent &content)
{
    for (const auto &series : content.series)
        for (std::size_t i = 0; i < series.points.size(); ++i)
            if (series.points[i].x != content.series.front().points[i].x)
                return false;
    return true;
}

// A TAB, a line end or the separator would split a field: tab-separated
// text has no quoting, so they become spaces there; CSV quotes the field.
QString Field(QString text, DataFormat format)
{
    if (format != DataFormat::Csv) {
        for (QChar &c : text)
            if (c == u'\t' || c == u'\n' || c == u'\r')
                c = u' ';
        return text;
    }
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString CommentLine(QString text)
{
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    return QStringLiteral("# ") + text + u'\n';
}

// The engine's marker of an infinite size would pass for a finite number
// in R or pandas; both read "Inf" as infinity.
QString YText(float y)
{
    return Ecoform::IsInfiniteSize(y) ? QStringLiteral("Inf") : QString::fromLatin1(ShortestNumber(y));
}

} // namespace

QString ChartDataText(const Ecoform::ChartContent &content, DataFormat format, const QString &caption)
{
    const QChar separator = format == DataFormat::Csv ? u',' : u'\t';
    QString text = format == DataFormat::Tsv && !caption.isEmpty() ? CommentLine(caption) : QString();
    if (content.series.empty())
        return text;
    const bool shared = SharedX(content);
    QStringList header;
    for (const auto &series : content.series) {
        const QString legend = QString::fromStdString(series.legend);
        if (!shared)
            header << Field(legend + QStringLiteral(" x"), format);
        else if (header.isEmpty())
            header << QStringLiteral("Generation");
        header << Field(legend, format);
    }
    text += header.join(separator) + u'\n';
    for (std::size_t i = 0; i < content.series.front().points.size(); ++i) {
        QStringList row;
        for (const auto &series : content.series) {
            if (!shared || row.isEmpty())
                row << QString::fromLatin1(ShortestNumber(series.points[i].x));
            row << YText(series.points[i].y);
        }
        text += row.join(separator) + u'\n';
    }
    return text;
}

} // namespace Chartfrm
