/*
 * Tests the shipped translations against the sources. SourceTexts runs lupdate over the sources
 * into a scratch .ts file, and Messages reads source-to-translation pairs from any .ts file. The
 * first test checks each shipped language against every found text: the translation must exist,
 * keep the same %N placeholders and keep or drop the access key as the source does. The other
 * tests cover which desktop language is chosen, and show that installing German changes the
 * window's texts while actions are still found by their English names.
 */
#include "drawing/Mnemonics.h"
#include "support/TempTree.h"
#include "support/TemporaryConfigHome.h"
#include "support/TreePaths.h"
#include "ui/list/ListDlg.h"
#include "ui/window/MainDlg.h"
#include "ui/window/Translations.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

// NMR_SOURCE_DIR is a build-time macro; string literal concatenation forms the folder path.
const QString kTranslationFolder = QStringLiteral(NMR_SOURCE_DIR "/translations");

// Source text -> translation of a translation file; unfinished or empty ones are left out.
QHash<QString, QString> Messages(const QString& path, bool finishedOnly = true)
{
    QHash<QString, QString> messages;
    QFile file(path);
    // An unreadable file gives an empty hash, so every text of that language is then reported as
    // having no translation.
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    // Holds the latest source text until the next translation element, so each message must list
    // its source before its translation.
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            // SourceTexts passes false because only the keys matter there, and a freshly extracted
            // file's translations are not finished. A duplicate source text keeps the last
            // translation read.
            if (!finishedOnly || (!unfinished && !text.isEmpty()))
                messages.insert(source, text);
        }
    }
    return messages;
}

// Every text of the sources, as lupdate finds it (Tr(...) and QT_TRANSLATE_NOOP("Nomora", ...)).
QStringList SourceTexts()
{
    QTemporaryDir scratch;
    const QString found = scratch.filePath(QStringLiteral("found.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The alias makes lupdate treat Tr(...) like tr(...), and "-locations none" keeps file
    // references out of the output.
    lupdate.start(QStringLiteral(NMR_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                 QStringLiteral("none"), QStringLiteral("-tr-function-alias"),
                                                 QStringLiteral("tr+=Tr"), QStringLiteral(NMR_SOURCE_DIR "/nmr"),
                                                 QStringLiteral("-ts"), found});
    // Waits up to two minutes. The asserts at the start of the first test catch a run that
    // produced no texts.
    lupdate.waitForFinished(120000);
    lupdate.readAllStandardError();
    return Messages(found, false).keys();
}

QStringList Placeholders(const QString& text)
{
    QStringList found;
    // Sorting ignores order but not count: "Copy %1 to %2" and "%2 nach %1" both give [%1, %2],
    // while "%1 %1" gives two entries and differs from a single "%1".
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    for (const auto& match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// An '&' before a letter or digit ("&Files"); "Artist & Song" shows its ampersand.
bool HasAccessKey(const QString& text)
{
    // MnemonicOf yields a null QChar when there is no key; any key that is not a letter or digit
    // also counts as none.
    const QChar key = Drawing::MnemonicOf(text);
    return !key.isNull() && key.isLetterOrNumber();
}

class TranslationsTest : public ::testing::Test {
protected:
    // Installing an empty language returns to English, so a test that installed German does not
    // leak it into the next test.
    ~TranslationsTest() override { Translations::Install(QString()); }
    TemporaryConfigHome home;
};

} // namespace

TEST_F(TranslationsTest, EveryTextHasAWholeTranslationInEachShippedLanguage)
{
    const QStringList texts = SourceTexts();
    ASSERT_TRUE(texts.contains(QStringLiteral("&Perform Renames"))) << "lupdate found no texts";
    ASSERT_TRUE(texts.contains(QStringLiteral("Convert to uppercase"))) << "action names are not marked";

    const QStringList files = QDir(kTranslationFolder).entryList({QStringLiteral("nomora_*.ts")}, QDir::Files, QDir::Name);
    QStringList languages;
    for (const QString& file : files)
        languages << file.mid(7, file.size() - 10);
    EXPECT_EQ(languages, (QStringList{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")}));
    // What is shipped is what the window can load.
    EXPECT_EQ(Translations::Shipped(), languages);

    for (const QString& language : languages) {
        const QHash<QString, QString> made = Messages(kTranslationFolder + QStringLiteral("/nomora_") + language + QStringLiteral(".ts"));
        QStringList faults;
        for (const QString& text : texts) {
            const auto it = made.constFind(text);
            // The else-if chain reports only the first fault found for each text.
            if (it == made.cend())
                faults << QStringLiteral("no translation: ") + text;
            else if (Placeholders(*it) != Placeholders(text))
                faults << QStringLiteral("placeholders differ: ") + text + QStringLiteral(" -> ") + *it;
            else if (HasAccessKey(*it) != HasAccessKey(text))
                faults << QStringLiteral("access key differs: ") + text + QStringLiteral(" -> ") + *it;
        }
        // Prints the fault count and at most the first 15 faults, so a fully missing language
        // stays readable.
        EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ": " << faults.size() << " faults, first: "
                                      << faults.mid(0, 15).join(QStringLiteral("\n  ")).toStdString();
    }
}

TEST_F(TranslationsTest, TheFirstShippedLanguageOfTheDesktopIsChosen)
{
    // Region and encoding suffixes reduce to the base language. English asked for first gives no
    // translation, even when German comes later in the list.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{QStringLiteral("de-AT"), QStringLiteral("de")}, QStringLiteral("de")},
        {{QStringLiteral("pt-BR"), QStringLiteral("fr_FR.UTF-8")}, QStringLiteral("fr")},
        {{QStringLiteral("es-419")}, QStringLiteral("es")},
        {{QStringLiteral("en-GB"), QStringLiteral("de")}, QString()}, // English asked for first
        {{QStringLiteral("C")}, QString()},
        {{QStringLiteral("ja-JP")}, QString()},
        {{}, QString()},
    };
    for (const auto& [desktop, chosen] : cases)
        EXPECT_EQ(Translations::ChosenLanguage(desktop), chosen) << desktop.join(QLatin1Char(',')).toStdString();
}

// The window in German: its buttons and the action names in German, while the actions are still
// found by their English names (the command line, droplets and settings use those).
TEST_F(TranslationsTest, TheWindowSpeaksTheInstalledLanguageAndKeepsEnglishNamesInside)
{
    const QHash<QString, QString> german = Messages(kTranslationFolder + QStringLiteral("/nomora_de.ts"));
    ASSERT_TRUE(german.contains(QStringLiteral("&Perform Renames")));
    ASSERT_TRUE(german.contains(QStringLiteral("Convert to uppercase")));
    // The two asserts above make sure the German file really holds both texts, so the comparisons
    // below never compare against empty values.
    ASSERT_TRUE(Translations::Install(QStringLiteral("de")));

    TempTree tree;
    tree.AddFile(QStringLiteral("a.txt"));
    CMainDlg window(Paths(tree, {QStringLiteral("a.txt")}), nullptr);
    window.show();
    QCoreApplication::processEvents();
    // Compares without mnemonics, so only the words are checked, not where the '&' sits.
    EXPECT_EQ(Drawing::WithoutMnemonic(window.ListPanel()->Button(CListDlg::PerformRenamesId)->text()),
              Drawing::WithoutMnemonic(german.value(QStringLiteral("&Perform Renames"))));
    window.SelectActionByName(QStringLiteral("Convert to uppercase"));
    EXPECT_EQ(window.ActionCombo()->currentText(), german.value(QStringLiteral("Convert to uppercase")));

    // The English window is built after reverting, so its button must show the source text.
    Translations::Install(QString());
    CMainDlg english(Paths(tree, {QStringLiteral("a.txt")}), nullptr);
    EXPECT_EQ(Drawing::WithoutMnemonic(english.ListPanel()->Button(CListDlg::PerformRenamesId)->text()),
              QStringLiteral("Perform Renames"));
}
