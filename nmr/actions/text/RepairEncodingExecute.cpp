#include "actions/text/RepairEncodingExecute.h"

#include "platform/FileNames.h"
#include "platform/Translate.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace {

constexpr int DetailCount = 1;

const QString* DetailTitles()
{
    static const std::array<QString, DetailCount> titles = {Tr("Encoding")};
    return titles.data();
}

// bytes read in encoding as UTF-8; EILSEQ for a byte sequence the encoding does not have, EINVAL
// for one cut short at the end.
int Convert(const QByteArray& encoding, const QByteArray& bytes, QByteArray& utf8)
{
    const iconv_t converter = iconv_open("UTF-8", encoding.constData());
    if (converter == reinterpret_cast<iconv_t>(-1))
        return errno;
    QByteArray out(bytes.size() * 4 + 4, Qt::Uninitialized);
    char* in = const_cast<char*>(bytes.constData());
    std::size_t inLeft = static_cast<std::size_t>(bytes.size());
    char* to = out.data();
    std::size_t outLeft = static_cast<std::size_t>(out.size());
    int error = 0;
    if (iconv(converter, &in, &inLeft, &to, &outLeft) == static_cast<std::size_t>(-1))
        error = errno;
    iconv_close(converter);
    utf8 = out.left(out.size() - static_cast<qsizetype>(outLeft));
    return error;
}

bool IsByte(const QString& text, qsizetype i)
{
    return Platform::IsEscapedByte(text[i].unicode());
}

} // namespace

CRepairEncodingExecute::CRepairEncodingExecute(const ExecuteOptions& options, int encoding, int normalization)
    : CExecute(options.processFiles, options.processFolders, options.processSubfolders, options.confirm,
               options.renameKind, -1, 0, options.settings),
      encoding(encoding), normalization(normalization)
{
}

const QStringList& CRepairEncodingExecute::Encodings()
{
    static const QStringList names = {
        QStringLiteral("WINDOWS-1252"), QStringLiteral("ISO-8859-1"), QStringLiteral("ISO-8859-2"),
        QStringLiteral("ISO-8859-15"),  QStringLiteral("CP437"),      QStringLiteral("CP850"),
        QStringLiteral("SHIFT_JIS"),    QStringLiteral("EUC-JP"),     QStringLiteral("GBK"),
        QStringLiteral("BIG5"),         QStringLiteral("KOI8-R"),     QStringLiteral("WINDOWS-1251"),
    };
    return names;
}

// Each stretch from an undecodable byte to the last one before the next character that UTF-8 did
// decode (ASCII between them included, as the trail bytes of a two-byte encoding may be ASCII) is
// read in the legacy encoding; a sequence cut short takes the ASCII character after it as well.
QString CRepairEncodingExecute::RepairPart(const QString& part, const QString& encoding, bool* decoded)
{
    *decoded = true;
    if (!Platform::HasEscapedBytes(part))
        return part;
    const QByteArray name = encoding.toLatin1();
    QString repaired;
    qsizetype i = 0;
    while (i < part.size()) {
        if (!IsByte(part, i)) {
            repaired += part[i++];
            continue;
        }
        qsizetype end = i; // one past the last escaped byte of the stretch
        for (qsizetype k = i; k < part.size() && (IsByte(part, k) || part[k].unicode() < 0x80); ++k)
            if (IsByte(part, k))
                end = k + 1;
        for (;;) {
            QByteArray utf8;
            const int error = Convert(name, Platform::EncodeName(part.mid(i, end - i)), utf8);
            if (error == EINVAL && end < part.size() && part[end].unicode() < 0x80) {
                ++end;
                continue;
            }
            if (error != 0) {
                *decoded = false;
                return part;
            }
            repaired += QString::fromUtf8(utf8);
            break;
        }
        i = end;
    }
    return repaired;
}

std::unique_ptr<CFileDescriptor> CRepairEncodingExecute::Transform(const CFileDescriptor& source)
{
    auto result = std::make_unique<CFileDescriptor>(source, renameKind);
    result->SetDetails(DetailTitles(), DetailCount);
    const QStringList& names = Encodings();
    const QString chosen = names.value(encoding, names.front());
    bool decoded = true;
    QString part = RepairPart(result->part, chosen, &decoded);
    if (!decoded) {
        if (copyDetails)
            result->SetDetailValue(0, Tr("Not %1").arg(chosen));
        return result;
    }
    // Normal forms are defined on characters: bytes still undecodable are left where they are.
    if (normalization == Nfc || normalization == Nfd) {
        const QString::NormalizationForm form = normalization == Nfc ? QString::NormalizationForm_C : QString::NormalizationForm_D;
        QString normalized;
        qsizetype start = 0;
        for (qsizetype k = 0; k <= part.size(); ++k) {
            if (k == part.size() || IsByte(part, k)) {
                normalized += part.mid(start, k - start).normalized(form);
                if (k < part.size())
                    normalized += part[k];
                start = k + 1;
            }
        }
        part = normalized;
    }
    result->SetPart(part);
    return result;
}
