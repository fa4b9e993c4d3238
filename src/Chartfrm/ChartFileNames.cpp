// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartFileNames.h"

#include <QDir>

namespace Chartfrm {

namespace {
// Turns a caption into an offered file name and settles a chosen name's kind and extension.
// KindOfName and WithExtension share this test, so a name matched to a kind does not get that
// extension twice. A bare ".CHF" fails it, as nothing stands before the dot.
bool EndsInExtension(const QString &name, const QString &extension)
{
    return name.endsWith(u'.' + extension, Qt::CaseInsensitive) && name.size() > extension.size() + 1;
}
} // namespace

QString SuggestedFileName(const QString &folder, const QString &caption, const QString &extension)
{
    QString stem = caption.trimmed();
    stem.replace(u'/', u'-');
    stem.remove(QChar());
    // Tested last, since removing null characters can itself leave nothing or only dots.
    if (stem.isEmpty() || stem == u"." || stem == u"..")
        stem = QStringLiteral("Chart");
    const QString name = stem + u'.' + extension;
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

int KindOfName(const QString &name, const QList<FileKind> &kinds, int chosenFilter)
{
    for (qsizetype i = 0; i < kinds.size(); ++i)
        if (EndsInExtension(name, kinds[i].extension))
            return static_cast<int>(i);
    return chosenFilter;
}

QString WithExtension(const QString &name, const QString &extension)
{
    return EndsInExtension(name, extension) ? name : name + u'.' + extension;
}

} // namespace Chartfrm
