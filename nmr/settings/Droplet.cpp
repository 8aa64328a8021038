#include "settings/Droplet.h"

#include "platform/ErrorText.h"
#include "platform/WholeFile.h"
#include "settings/ErrorReporter.h"
#include "settings/LegacyNameTable.h"
#include "settings/Registry.h"
#include "settings/StringTable.h"
#include "platform/Translate.h"

namespace {

const QString kProductLine = QStringLiteral("product=");
const QString kIntegerTag = QStringLiteral("DWORD");
const QString kStringTag = QStringLiteral("SZ");
const QString kLineEnd = QStringLiteral("\r\n");
// Lines after this value name in a section use current value names only.
const QString kLegacyEndName = QStringLiteral("ProduceNumberedList_step");

// A droplet is read whole; anything larger than this is not a droplet and would only exhaust memory.
constexpr qint64 kMaxDropletBytes = 64 * 1024 * 1024;
// The offending line is shown in a message box; a line of megabytes would make the box unusable.
constexpr qsizetype kMaxShownLineLength = 256;
// What a droplet may hold. A window-made droplet stays far below both; beyond them a droplet only
// makes every preview slow and large (each step runs on every item).
constexpr int kMaxSteps = 1000;
constexpr qsizetype kMaxValueBytes = 1024 * 1024;

// ---- writing ----

// A value must fit in one "name=text" line that reads back as itself.
bool CheckWritable(const Registry::Value& value, ErrorReporter& errors)
{
    auto holdsAny = [](const QString& text, QStringView characters) {
        for (QChar c : characters)
            if (text.contains(c))
                return true;
        return false;
    };
    const QString quoted = QLatin1Char('"') + value.name + QLatin1Char('"');
    if (value.name.isEmpty() || holdsAny(value.name, u"\r\n=") || value.name.contains(QChar(0))) {
        errors.ShowError(Tr("The value name %1 contains a character that cannot be saved in a droplet.").arg(quoted));
        return false;
    }
    if (value.isInt)
        return true;
    if (holdsAny(value.text, u"\r\n")) {
        errors.ShowError(Tr("The value %1 contains a line break and cannot be saved in a droplet.").arg(quoted));
        return false;
    }
    if (value.text.contains(QChar(0))) {
        errors.ShowError(Tr("The value %1 contains a null character and cannot be saved in a droplet.").arg(quoted));
        return false;
    }
    return true;
}

bool AppendValues(const Registry& node, const QString& prefix, QString& out, ErrorReporter& errors)
{
    for (const Registry::Value& value : node.Values()) {
        if (!CheckWritable(value, errors))
            return false;
        out += prefix;
        if (value.isInt)
            out += kIntegerTag + u'.' + value.name + u'=' + QString::number(static_cast<quint32>(value.intValue));
        else
            out += kStringTag + u'.' + value.name + u'=' + value.text;
        out += kLineEnd;
    }
    return true;
}

// ---- reading ----

QString DecodeDroplet(QByteArray bytes)
{
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // Invalid sequences become U+FFFD. A leading byte-order mark, as some editors save one, is
    // dropped by the decoder and so never becomes part of the first line.
    return QString::fromUtf8(bytes);
}

struct Line {
    qsizetype start = 0;
    QStringView text;
};

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The next non-empty piece of text between line breaks; position moves past it.
bool NextLine(QStringView text, qsizetype& position, Line& line)
{
    qsizetype begin = position;
    while (begin < text.size() && IsLineBreak(text[begin]))
        ++begin;
    qsizetype end = begin;
    while (end < text.size() && !IsLineBreak(text[end]))
        ++end;
    position = end;
    if (begin == end)
        return false;
    line = {begin, text.sliced(begin, end - begin)};
    return true;
}

QStringView TrimLeft(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.sliced(i);
}

bool BelongsToStep(QStringView line, QStringView prefix)
{
    return line.size() > prefix.size() && line.startsWith(prefix) && line[prefix.size()] == u'.';
}

// "%u" without its surprises: only decimal digits (surrounding blanks allowed), at most 2^32 - 1.
bool ParseUnsigned(QStringView text, quint32& value)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    quint64 number = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + (c.unicode() - u'0');
        if (number > 0xFFFFFFFFull)
            return false;
    }
    value = static_cast<quint32>(number);
    return true;
}

QString Shown(QStringView text)
{
    return text.size() > kMaxShownLineLength ? text.first(kMaxShownLineLength).toString() + QChar(0x2026) : text.toString();
}

void ReportIllegal(QStringView line, ErrorReporter& errors)
{
    errors.ShowError(Tr("Illegal syntax: %1").arg(Shown(line)));
}

// Its size in the file, UTF-8, counted only where the length in UTF-16 units leaves a doubt (a
// unit takes one to three bytes).
bool LargerThan(QStringView text, qsizetype bytes)
{
    if (text.size() > bytes)
        return true;
    return text.size() * 3 > bytes && text.toUtf8().size() > bytes;
}

// How a section ended. Refused: the droplet is over a limit, and the whole reading ends.
enum class Section { Clean, Illegal, Refused };

// Lines of a step are matched by the step's name in the file (prefix), while the node itself is named
// by its index, so the tree keeps its "0" to count - 1 names whatever the file calls its steps.
Section ParseSection(Registry& node, QStringView prefix, QStringView text, qsizetype& position, ErrorReporter& errors)
{
    const bool isStep = node.Parent() != nullptr;
    const LegacyNameTable& legacyNames = LegacyNameTable::Instance();
    bool legacy = true;
    bool clean = true;
    Line line;
    while (NextLine(text, position, line)) {
        QStringView rest = TrimLeft(line.text);
        if (rest.isEmpty())
            continue; // a blank line
        if (isStep) {
            if (!BelongsToStep(rest, prefix)) {
                position = line.start; // the enclosing section reads it again
                return clean ? Section::Clean : Section::Illegal;
            }
            rest = rest.sliced(prefix.size() + 1);
        }
        if (rest.startsWith(u"product") || rest.startsWith(u"//"))
            continue;

        bool legal = false;
        const qsizetype equals = rest.indexOf(u'=');
        if (equals > 0) {
            const QStringView name = rest.first(equals);
            const QStringView value = rest.sliced(equals + 1);
            const qsizetype dot = name.indexOf(u'.');
            const QStringView tag = dot < 0 ? QStringView() : name.first(dot);
            const QStringView valueNameView = dot < 0 ? name : name.sliced(dot + 1);
            const bool opensStep = dot >= 0 && tag != kIntegerTag && tag != kStringTag; // checked in the step
            if (!opensStep && (LargerThan(valueNameView, kMaxValueBytes) || LargerThan(value, kMaxValueBytes))) {
                errors.ShowError(Tr("The value \"%1\" is larger than 1 MiB, the most a droplet value may hold.")
                                     .arg(Shown(valueNameView)));
                return Section::Refused;
            }
            const QString valueName = valueNameView.toString();
            quint32 number = 0;
            if (dot < 0) {
                node.WriteString(valueName, legacyNames.ActionName(value.toString()));
                legal = true;
            } else if (tag == kIntegerTag || tag == kStringTag) {
                if (valueName == kLegacyEndName)
                    legacy = false;
                if (valueName.isEmpty()) {
                    legal = false;
                } else if (tag == kIntegerTag) {
                    legal = ParseUnsigned(value, number);
                    if (legal)
                        for (const QString& current : legacy ? legacyNames.IntegerNames(valueName) : QStringList{valueName})
                            node.WriteInt(current, static_cast<int>(number));
                } else {
                    const QString translated = legacyNames.ActionName(value.toString());
                    for (const QString& current : legacy ? legacyNames.StringNames(valueName) : QStringList{valueName})
                        node.WriteString(current, translated);
                    legal = true;
                }
            } else if (!isStep) {
                if (node.ChildCount() >= kMaxSteps) {
                    errors.ShowError(Tr("The droplet holds more than %1 steps, the most a droplet may hold.")
                                         .arg(kMaxSteps));
                    return Section::Refused;
                }
                // Any other tag opens a step; the settings tree has no level below a step.
                Registry* step = new Registry(&node, QString::number(node.ChildCount()));
                position = line.start;
                const Section stepRead = ParseSection(*step, tag, text, position, errors);
                if (stepRead == Section::Refused)
                    return stepRead;
                clean = stepRead == Section::Clean && clean;
                // Lines that set nothing (comments, a broken first line) make no step of their own.
                if (step->Values().empty())
                    node.RemoveChild(step);
                legal = true;
            }
        }
        if (legal)
            continue;

        ReportIllegal(line.text, errors);
        if (isStep) {
            // The rest of a broken step is dropped rather than opened as a second step of its own.
            while (NextLine(text, position, line)) {
                const QStringView skipped = TrimLeft(line.text);
                if (!skipped.isEmpty() && !BelongsToStep(skipped, prefix)) {
                    position = line.start;
                    break;
                }
            }
        }
        return Section::Illegal;
    }
    return clean ? Section::Clean : Section::Illegal;
}

} // namespace

bool WriteDroplet(const Registry& node, const QString& path, ErrorReporter& errors)
{
    QString content = kProductLine + node.Name() + kLineEnd;
    if (!AppendValues(node, QString(), content, errors))
        return false;
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Registry& step = *node.Child(i);
        if (!AppendValues(step, step.Name() + u'.', content, errors))
            return false;
    }
    if (const int code = Platform::ReplaceFileAtomically(path, content.toUtf8())) {
        errors.ShowError(Platform::ErrorText(code));
        return false;
    }
    return true;
}

bool LoadDroplet(Registry& node, const QString& path, ErrorReporter& errors)
{
    QByteArray bytes;
    if (const int code = Platform::ReadWholeFile(path, bytes, kMaxDropletBytes)) {
        errors.ShowError(Platform::ErrorText(code));
        return false;
    }
    node.RemoveAllChildren();
    const QString text = DecodeDroplet(std::move(bytes));
    qsizetype position = 0;
    const bool clean = ParseDropletSection(node, text, position, errors);
    node.PruneChildKeys();
    return clean;
}

bool DropletNamesAction(const Registry& root)
{
    return !root.ReadString(StringId::LastSelection).isEmpty() || root.ChildCount() > 0;
}

QString DropletWithoutActionText(const QString& path)
{
    return Tr("The droplet %1 holds no action.").arg(path);
}

bool ParseDropletSection(Registry& node, const QString& text, qsizetype& position, ErrorReporter& errors)
{
    const QString prefix = node.Parent() ? node.Name() : QString();
    return ParseSection(node, prefix, text, position, errors) == Section::Clean;
}
