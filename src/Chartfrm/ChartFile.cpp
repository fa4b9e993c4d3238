// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartFile.h"

#include <QList>
#include <QStringDecoder>
#include <cerrno>
#include <charconv>
#include <cmath>

#include "Ecoform/files/FileError.h"
#include "Ecoform/files/SaveFileSafely.h"
#include "Ecoform/files/TFileSystem.h"
#include "ShortestNumber.h"

namespace Chartfrm {

namespace {

using Ecoform::ChartPoint;
using Ecoform::ChartSeries;

// Turns a chart document into tab-separated UTF-8 text and back, and saves and loads that text as
// a file. Writing goes from ChartFileText to WriteWholeFile. Reading goes from ReadChartFile to
// ParseChartFile, which takes the lines one after another through a LineReader. Each line but a
// point's starts with a key, and the order of the keys is fixed, so writer and parser must change
// together. Faults found here are thrown as ChartFileError, and nothing of a partly read document
// is returned.
constexpr const char *Signature = "Quillmere chart";
// The highest format the parser takes. ChartFileText may write a lower one.
constexpr int FormatVersion = 2;
constexpr int FirstVersionWithYAxis = 2;
constexpr const char *YAxisKey = "y axis";

struct TypeName {
    ChartType type;
    const char *name;
};
// Read in both directions. A chart type without an entry would be written with no type line, and
// the parser would then refuse the file.
constexpr TypeName TypeNames[] = {
    {ChartType::Lines, "lines"},
    {ChartType::LinesWithPoints, "lines-with-points"},
    {ChartType::Points, "points"},
    {ChartType::Bars, "bars"},
};

// Tabs and line ends separate fields and lines, so a text may not hold them raw. The backslash is
// doubled so that LineReader::Text can tell it from an escape. Going byte by byte is enough, since
// the bytes of a multi-byte UTF-8 character never equal these ASCII ones.
QByteArray Escaped(const QString &text)
{
    QByteArray out;
    for (char c : text.toUtf8()) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

QByteArray OnOff(bool on) { return on ? "on" : "off"; }

// The lines of a chart file, read in order; every fault names its line.
class LineReader {
public:
    explicit LineReader(const QByteArray &text) : m_lines(text.split('\n'))
    {
        // Text ending in a line feed splits into one empty piece too many: "end\n" gives "end" and
        // "". Just one is dropped, so a further blank line still counts as a line.
        if (!m_lines.isEmpty() && m_lines.last().isEmpty())
            m_lines.removeLast();
        // Accepts files with CR LF line ends. No text loses anything by it, as Escaped writes a
        // carriage return as \r.
        for (QByteArray &line : m_lines)
            if (line.endsWith('\r'))
                line.chop(1);
    }

    [[noreturn]] void Fail(const QString &why) const
    {
        throw ChartFileError(QStringLiteral("line %1: %2").arg(m_index).arg(why).toStdString());
    }

    // Names no line, because the line that was wanted does not exist.
    [[noreturn]] static void FailAtEnd(const QString &why) { throw ChartFileError(why.toStdString()); }

    // The fields after `key` on the next line, exactly `count` of them.
    QList<QByteArray> Next(const char *key, int count)
    {
        if (m_index == m_lines.size())
            FailAtEnd(QStringLiteral("the file ends before \"%1\"").arg(QLatin1String(key)));
        // Moves on before the checks, so that Fail names this line. Splitting keeps empty fields:
        // an empty caption still gives the key and one field after it.
        QList<QByteArray> fields = m_lines[m_index++].split('\t');
        if (fields.first() != key)
            Fail(QStringLiteral("\"%1\" expected").arg(QLatin1String(key)));
        fields.removeFirst();
        if (fields.size() != count)
            Fail(QStringLiteral("%1 field(s) expected after \"%2\"").arg(count).arg(QLatin1String(key)));
        return fields;
    }

    // The next line's fields, with no key.
    QList<QByteArray> NextValues(int count)
    {
        if (m_index == m_lines.size())
            FailAtEnd(QStringLiteral("the file ends within a series"));
        QList<QByteArray> fields = m_lines[m_index++].split('\t');
        if (fields.size() != count)
            Fail(QStringLiteral("%1 numbers expected").arg(count));
        return fields;
    }

    bool AtEnd() const { return m_index == m_lines.size(); }
    // Looks at the key without taking the line; Next must still be called for it.
    bool NextIs(const char *key) const { return !AtEnd() && m_lines[m_index].split('\t').first() == key; }

    // Undoes Escaped. Expects bytes already found to be valid UTF-8, since fromUtf8 would replace
    // bad ones without an error.
    QString Text(const QByteArray &field) const
    {
        QByteArray out;
        for (qsizetype i = 0; i < field.size(); ++i) {
            if (field[i] != '\\') {
                out += field[i];
                continue;
            }
            // Steps onto the character after the backslash; the loop's own step then passes it.
            if (++i == field.size())
                Fail(QStringLiteral("a text ends in a lone backslash"));
            switch (field[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: Fail(QStringLiteral("unknown escape \\%1 in a text").arg(QChar(field[i])));
            }
        }
        return QString::fromUtf8(out);
    }

    float Real(const QByteArray &field) const
    {
        float value = 0;
        const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
        // The whole field must be used up, so "1.5x" fails, as does an empty field. from_chars
        // also reads "inf" and "nan", hence the test for finite. It ignores the locale: the
        // decimal sign is a point everywhere.
        if (result.ec != std::errc() || result.ptr != field.data() + field.size() || !std::isfinite(value))
            Fail(QStringLiteral("\"%1\" is not a finite number").arg(QString::fromUtf8(field)));
        return value;
    }

    // Both bounds are included. A number too big for an int fails through result.ec before the
    // bounds matter.
    int Integer(const QByteArray &field, int lowest, int highest) const
    {
        int value = 0;
        const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
        if (result.ec != std::errc() || result.ptr != field.data() + field.size() || value < lowest || value > highest)
            Fail(QStringLiteral("\"%1\" is not a whole number from %2 to %3")
                     .arg(QString::fromUtf8(field)).arg(lowest).arg(highest));
        return value;
    }

    bool Logarithmic(const QByteArray &field) const
    {
        if (field == "linear" || field == "logarithmic")
            return field == "logarithmic";
        Fail(QStringLiteral("\"linear\" or \"logarithmic\" expected"));
    }

    bool Switch(const QByteArray &field) const
    {
        if (field == "on" || field == "off")
            return field == "on";
        Fail(QStringLiteral("\"on\" or \"off\" expected"));
    }

    ChartType Type(const QByteArray &field) const
    {
        for (const TypeName &entry : TypeNames)
            if (field == entry.name)
                return entry.type;
        Fail(QStringLiteral("unknown chart type \"%1\"").arg(QString::fromUtf8(field)));
    }

private:
    QList<QByteArray> m_lines;
    // Counts from 0 and points at the next unread line, which makes it the number, counted from 1,
    // of the line last read.
    qsizetype m_index = 0;
};

bool IsUtf8(const QByteArray &text)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    // The decoder works only when its result is converted to a QString, so this variable is needed
    // for hasError to have something to report.
    const QString decoded = utf8(text);
    return !utf8.hasError();
}

// Version 3 gets the message about a newer format, while 0 or 70000 is refused as a number out of
// range.
int CheckSignature(LineReader &reader)
{
    const QList<QByteArray> fields = reader.Next(Signature, 1);
    const int version = reader.Integer(fields[0], 1, 0xFFFF);
    if (version > FormatVersion)
        reader.Fail(QStringLiteral("chart file format %1 is newer than this program, which reads format %2")
                        .arg(version).arg(FormatVersion));
    return version;
}

} // namespace

QByteArray ChartFileText(const ChartDocument &document)
{
    const auto &content = document.content;
    const auto &limits = content.limits;
    QByteArray text;
    const bool logarithmic = document.settings.logarithmic;
    // The lowest version that can hold the chart: 2 with a logarithmic y axis, otherwise 1, which
    // has no y axis line.
    text += QByteArray(Signature) + '\t' + QByteArray::number(logarithmic ? FirstVersionWithYAxis : 1) + '\n';
    text += "caption\t" + Escaped(document.caption) + '\n';
    for (const TypeName &entry : TypeNames)
        if (entry.type == document.settings.type)
            text += QByteArray("type\t") + entry.name + '\n';
    text += "grid\t" + OnOff(document.settings.grid) + '\n';
    text += "legend\t" + OnOff(document.settings.legend) + '\n';
    if (logarithmic)
        text += QByteArray(YAxisKey) + "\tlogarithmic\n";
    text += "limits\t" + ShortestNumber(limits.lowestY) + '\t' + ShortestNumber(limits.highestY) + '\t' +
            ShortestNumber(limits.lowestX) + '\t' + ShortestNumber(limits.highestX) + '\n';
    // Written once for all series and taken from the first, 0 without any. Each series must have
    // this many points, because the parser reads that number of lines after every legend.
    const qsizetype points = content.series.empty() ? 0 : content.series.front().points.size();
    text += "points\t" + QByteArray::number(points) + '\n';
    for (const ChartSeries &series : content.series) {
        text += "series\t" + Escaped(QString::fromStdString(series.legend)) + '\n';
        for (const ChartPoint &point : series.points)
            text += ShortestNumber(point.x) + '\t' + ShortestNumber(point.y) + '\n';
    }
    text += "end\n";
    return text;
}

ChartDocument ParseChartFile(const QByteArray &text)
{
    LineReader reader(text);
    // Comes before the UTF-8 check, so a file of another kind is reported by its first line. The
    // version also decides which lines follow.
    const int version = CheckSignature(reader);
    if (!IsUtf8(text))
        throw ChartFileError("the file is not UTF-8 text");

    ChartDocument document;
    document.caption = reader.Text(reader.Next("caption", 1)[0]);
    document.settings.type = reader.Type(reader.Next("type", 1)[0]);
    document.settings.grid = reader.Switch(reader.Next("grid", 1)[0]);
    document.settings.legend = reader.Switch(reader.Next("legend", 1)[0]);
    // In version 1 the line is absent and the setting keeps its default, a linear axis.
    if (version >= FirstVersionWithYAxis)
        document.settings.logarithmic = reader.Logarithmic(reader.Next(YAxisKey, 1)[0]);
    // The y limits stand before the x limits, as ChartFileText writes them, and are passed on by
    // position.
    const QList<QByteArray> limits = reader.Next("limits", 4);
    document.content.limits = {reader.Real(limits[0]), reader.Real(limits[1]), reader.Real(limits[2]),
                               reader.Real(limits[3])};
    const int points = reader.Integer(reader.Next("points", 1)[0], 0, Ecoform::MaxChartPoints);
    while (reader.NextIs("series")) {
        // Tested before adding, so the document never holds more than the maximum.
        if (document.content.series.size() == Ecoform::MaxChartSeries)
            reader.Fail(QStringLiteral("more than %1 series").arg(Ecoform::MaxChartSeries));
        ChartSeries &series = document.content.series.emplace_back();
        series.legend = reader.Text(reader.Next("series", 1)[0]).toStdString();
        for (int i = 0; i < points; ++i) {
            const QList<QByteArray> values = reader.NextValues(2);
            series.points.push_back({reader.Real(values[0]), reader.Real(values[1])});
        }
    }
    // Any line other than a series ends the loop and must be this one. A file cut off between two
    // series is thus refused.
    reader.Next("end", 0);
    if (!reader.AtEnd())
        reader.Fail(QStringLiteral("text after \"end\""));
    return document;
}

// Turns a FileError into a ChartFileError naming the path, so callers can catch one type for both.
void WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    try {
        Ecoform::TPosixFileSystem files;
        Ecoform::SaveFileSafely(files, path.toStdString(),
                                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const Ecoform::FileError &error) {
        throw ChartFileError(QStringLiteral("%1 could not be written: %2")
                                 .arg(path, QString::fromStdString(error.what()))
                                 .toStdString());
    }
}

// The text is complete before the file system is touched.
void WriteChartFile(const QString &path, const ChartDocument &document)
{
    WriteWholeFile(path, ChartFileText(document));
}

ChartDocument ReadChartFile(const QString &path)
{
    std::string contents;
    Ecoform::TPosixFileSystem files;
    // ReadAll gives 0 on success and otherwise an errno value; EFBIG gets words of its own.
    if (const int error = files.ReadAll(path.toStdString(), contents)) {
        if (error == EFBIG)
            throw ChartFileError(QStringLiteral("%1 is too large to be a chart file").arg(path).toStdString());
        throw ChartFileError(QStringLiteral("The chart file %1 could not be opened: %2")
                                 .arg(path, QString::fromStdString(Ecoform::MessageForErrno(error)))
                                 .toStdString());
    }
    const QByteArray text = QByteArray::fromStdString(contents);
    try {
        return ParseChartFile(text);
    } catch (const ChartFileError &error) {
        throw ChartFileError(QStringLiteral("%1 is not a valid chart file: %2")
                                 .arg(path, QString::fromStdString(error.what()))
                                 .toStdString());
    }
}

} // namespace Chartfrm
