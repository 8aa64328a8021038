<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
  <context>
    <name>Nomora</name>
    <message>
      <source>Category</source>
      <translation>Kategorie</translation>
    </message>
    <message>
      <source>Action</source>
      <translation>Aktion</translation>
    </message>
    <message>
      <source>The action "%1" is not available in this version of Nomora. Its settings are kept as they are.</source>
      <translation>Die Aktion „%1“ ist in dieser Version von Nomora nicht verfügbar. Ihre Einstellungen bleiben unverändert erhalten.</translation>
    </message>
    <message>
      <source>no picture date</source>
      <translation>kein Aufnahmedatum</translation>
    </message>
    <message>
      <source>Insert text:</source>
      <translation>Text einfügen:</translation>
    </message>
    <message>
      <source>At:</source>
      <translation>Stelle:</translation>
    </message>
    <message>
      <source>position number</source>
      <translation>Position</translation>
    </message>
    <message>
      <source>at an occurence</source>
      <translation>bei einem Vorkommen</translation>
    </message>
    <message>
      <source>counted</source>
      <translation>gezählt</translation>
    </message>
    <message>
      <source>before the</source>
      <translation>vor dem</translation>
    </message>
    <message>
      <source>after the</source>
      <translation>nach dem</translation>
    </message>
    <message>
      <source>before or after</source>
      <translation>vor oder nach</translation>
    </message>
    <message>
      <source>which occurence</source>
      <translation>welches Vorkommen</translation>
    </message>
    <message>
      <source>occurence of</source>
      <translation>Vorkommen von</translation>
    </message>
    <message>
      <source>Add:</source>
      <translation>Hinzufügen:</translation>
    </message>
    <message>
      <source>Add a trailing space</source>
      <translation>Leerzeichen am Ende hinzufügen</translation>
    </message>
    <message>
      <source>Add a leading space</source>
      <translation>Leerzeichen am Anfang hinzufügen</translation>
    </message>
    <message>
      <source>Pattern:</source>
      <translation>Muster:</translation>
    </message>
    <message>
      <source>Available Tags:</source>
      <translation>Verfügbare Tags:</translation>
    </message>
    <message>
      <source>no %1</source>
      <translation>kein %1</translation>
    </message>
    <message>
      <source>New name:</source>
      <translation>Neuer Name:</translation>
    </message>
    <message>
      <source>This option simply renames a file to a predefined name. This is only interesting on conjunction with the droplet feature.</source>
      <translation>Diese Option benennt eine Datei einfach in einen vorgegebenen Namen um. Das ist nur in Verbindung mit Droplets sinnvoll.</translation>
    </message>
    <message>
      <source>Confirm</source>
      <translation>Bestätigen</translation>
    </message>
    <message>
      <source>Please confirm that you want to rename this file.</source>
      <translation>Bitte bestätigen Sie, dass Sie diese Datei umbenennen möchten.</translation>
    </message>
    <message>
      <source>Skip All</source>
      <translation>Alle überspringen</translation>
    </message>
    <message>
      <source>Rename All</source>
      <translation>Alle umbenennen</translation>
    </message>
    <message>
      <source>Skip</source>
      <translation>Überspringen</translation>
    </message>
    <message>
      <source>Rename</source>
      <translation>Umbenennen</translation>
    </message>
    <message>
      <source>Use:</source>
      <translation>Verwenden:</translation>
    </message>
    <message>
      <source>Date:</source>
      <translation>Datum:</translation>
    </message>
    <message>
      <source>Separator:</source>
      <translation>Trennzeichen:</translation>
    </message>
    <message>
      <source>Time:</source>
      <translation>Uhrzeit:</translation>
    </message>
    <message>
      <source>File name:</source>
      <translation>Dateiname:</translation>
    </message>
    <message>
      <source>OS error code:</source>
      <translation>Fehlercode des Systems:</translation>
    </message>
    <message>
      <source>About Droplets</source>
      <translation>Über Droplets</translation>
    </message>
    <message>
      <source>In the following step you will be asked for a file name and location for the droplet you wish to create.</source>
      <translation>Im nächsten Schritt werden Sie nach Dateinamen und Speicherort für das zu erstellende Droplet gefragt.</translation>
    </message>
    <message>
      <source>A droplet is a small application onto which you can drag a number of files which will then be renamed automatically. The settings for the droplet you are about to create are the same as the current settings.</source>
      <translation>Ein Droplet ist eine kleine Anwendung, auf die Sie Dateien ziehen können, die dann automatisch umbenannt werden. Das Droplet, das Sie gerade erstellen, übernimmt die aktuellen Einstellungen.</translation>
    </message>
    <message>
      <source>Droplets can be used to automate frequent tasks, e.g.</source>
      <translation>Mit Droplets lassen sich häufige Aufgaben automatisieren, z. B.</translation>
    </message>
    <message>
      <source>Say you frequently need to rename a batch of ".html" files to ".htm"</source>
      <translation>Angenommen, Sie müssen häufig mehrere „.html“-Dateien in „.htm“ umbenennen.</translation>
    </message>
    <message>
      <source>All you need to do is make the appropriate selections in Nomora (ie. replace ".html" with ".htm" at the end of the file name), press the "Create Droplet..." button and create a new droplet (e.g. "Rename .html -&gt; .htm") on the desktop.</source>
      <translation>Dazu nehmen Sie in Nomora die passenden Einstellungen vor (d. h. „.html“ am Ende des Dateinamens durch „.htm“ ersetzen), klicken auf „Droplet erstellen...“ und erstellen ein neues Droplet (z. B. „Umbenennen .html -&gt; .htm“) auf der Arbeitsfläche.</translation>
    </message>
    <message>
      <source>The next time you need to rename files in this manner simply drop them onto the droplet and they will be renamed automatically.</source>
      <translation>Wenn Sie das nächste Mal Dateien auf diese Weise umbenennen müssen, ziehen Sie sie einfach auf das Droplet, und sie werden automatisch umbenannt.</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Abbrechen</translation>
    </message>
    <message>
      <source>Duplicate file name</source>
      <translation>Doppelter Dateiname</translation>
    </message>
    <message>
      <source>A file of the same name already exists.</source>
      <translation>Eine Datei mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
      <source>A file with the same name already exists in this folder and you will need to rename this file to make it unique.</source>
      <translation>In diesem Ordner existiert bereits eine Datei mit diesem Namen. Sie müssen diese Datei umbenennen, damit der Name eindeutig ist.</translation>
    </message>
    <message>
      <source>Add Number and Rename</source>
      <translation>Nummer anhängen und umbenennen</translation>
    </message>
    <message>
      <source>Replace:</source>
      <translation>Ersetzen:</translation>
    </message>
    <message>
      <source>Ignore case</source>
      <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
      <source>With:</source>
      <translation>Durch:</translation>
    </message>
    <message>
      <source>Replace all occurences</source>
      <translation>Alle Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 1st occurence</source>
      <translation>1. Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 2nd occurence</source>
      <translation>2. Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 3rd occurence</source>
      <translation>3. Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 4th occurence</source>
      <translation>4. Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 5th occurence</source>
      <translation>5. Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace last occurence</source>
      <translation>Letztes Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 2nd to last occurence</source>
      <translation>Vorletztes Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 3rd to last occurence</source>
      <translation>Drittletztes Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 4th to last occurence</source>
      <translation>Viertletztes Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Replace 5th to last occurence</source>
      <translation>Fünftletztes Vorkommen ersetzen</translation>
    </message>
    <message>
      <source>Which occurences</source>
      <translation>Welche Vorkommen</translation>
    </message>
    <message>
      <source>Bad file name</source>
      <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
      <source>The new name for the file is illegal.</source>
      <translation>Der neue Name der Datei ist ungültig.</translation>
    </message>
    <message>
      <source>The new name for the file is not acceptable for the file system and you will need to change it to make it acceptable.</source>
      <translation>Der neue Name der Datei ist für das Dateisystem nicht zulässig. Sie müssen ihn ändern, damit er zulässig ist.</translation>
    </message>
    <message>
      <source>Some file will not be renamed as they do
not contain all the required information.</source>
      <translation>Einige Dateien werden nicht umbenannt, da sie
nicht alle benötigten Informationen enthalten.</translation>
    </message>
    <message>
      <source>A Nomora 5 will only change the names
of the files that contain all the information required
to process all the tags in the pattern you have
chosen.</source>
      <translation>Nomora 5 ändert nur die Namen der
Dateien, die alle Informationen enthalten, die für
alle Tags im gewählten Muster benötigt
werden.</translation>
    </message>
    <message>
      <source>Files that do not contain any or only part of the
required information will be left entirely unchanged.</source>
      <translation>Dateien, die keine oder nur einen Teil der benötigten
Informationen enthalten, bleiben völlig unverändert.</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
      <source>Automatically quit after renaming</source>
      <translation>Nach dem Umbenennen automatisch beenden</translation>
    </message>
    <message>
      <source>Show confirmation dialog before renaming</source>
      <translation>Vor dem Umbenennen Bestätigungsdialog anzeigen</translation>
    </message>
    <message>
      <source>Keep the renamed items in the list</source>
      <translation>Umbenannte Elemente in der Liste behalten</translation>
    </message>
    <message>
      <source>Old name:</source>
      <translation>Alter Name:</translation>
    </message>
    <message>
      <source>Computed:</source>
      <translation>Berechnet:</translation>
    </message>
    <message>
      <source>Add Folder</source>
      <translation>Ordner hinzufügen</translation>
    </message>
    <message>
      <source>Drop files and folders here, or add them with the buttons below.</source>
      <translation>Ziehen Sie Dateien und Ordner hierher oder fügen Sie sie mit den Knöpfen unten hinzu.</translation>
    </message>
    <message>
      <source>Items</source>
      <translation>Elemente</translation>
    </message>
    <message>
      <source>Remove Files from List</source>
      <translation>Dateien aus der Liste entfernen</translation>
    </message>
    <message>
      <source>De&amp;tach</source>
      <translation>Ab&amp;trennen</translation>
    </message>
    <message>
      <source>&amp;Perform Renames</source>
      <translation>&amp;Umbenennen</translation>
    </message>
    <message>
      <source>1 name would clash</source>
      <translation>1 Name würde kollidieren</translation>
    </message>
    <message>
      <source>%1 names would clash</source>
      <translation>%1 Namen würden kollidieren</translation>
    </message>
    <message>
      <source>&amp;Remove</source>
      <translation>&amp;Entfernen</translation>
    </message>
    <message>
      <source>Alert</source>
      <translation>Warnung</translation>
    </message>
    <message>
      <source>Add Files to List...</source>
      <translation>Dateien zur Liste hinzufügen...</translation>
    </message>
    <message>
      <source>Add Files...</source>
      <translation>Dateien hinzufügen...</translation>
    </message>
    <message>
      <source>Add Folder to List...</source>
      <translation>Ordner zur Liste hinzufügen...</translation>
    </message>
    <message>
      <source>Add Folder...</source>
      <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
      <source>Select:</source>
      <translation>Auswählen:</translation>
    </message>
    <message>
      <source>This option simply brings up the rename dialog box for each of the selected items, letting you do a manual rename.</source>
      <translation>Diese Option öffnet für jedes ausgewählte Element den Umbenennen-Dialog, sodass Sie es von Hand umbenennen können.</translation>
    </message>
    <message>
      <source>Step</source>
      <translation>Schritt</translation>
    </message>
    <message>
      <source>&amp;Up</source>
      <translation>Nach o&amp;ben</translation>
    </message>
    <message>
      <source>Do&amp;wn</source>
      <translation>Nach un&amp;ten</translation>
    </message>
    <message>
      <source>Add Step</source>
      <translation>Schritt hinzufügen</translation>
    </message>
    <message>
      <source>Remove Step</source>
      <translation>Schritt entfernen</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Schritte</translation>
    </message>
    <message>
      <source>%1 (not available)</source>
      <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message>
      <source>This action replaces the placeholder text enclosed in between the &lt; and &gt; symbols with the text from the MP3 or AAC tags in your music files.</source>
      <translation>Diese Aktion ersetzt die Platzhalter zwischen den Zeichen &lt; und &gt; durch den Text aus den MP3- oder AAC-Tags Ihrer Musikdateien.</translation>
    </message>
    <message>
      <source>Placeholders and patterns</source>
      <translation>Platzhalter und Muster</translation>
    </message>
    <message>
      <source>Select a pattern</source>
      <translation>Muster auswählen</translation>
    </message>
    <message>
      <source>Patterns:</source>
      <translation>Muster:</translation>
    </message>
    <message>
      <source>Preferred Patt.:</source>
      <translation>Bevorz. Muster:</translation>
    </message>
    <message>
      <source>Fallback Patt.1:</source>
      <translation>Ersatzmuster 1:</translation>
    </message>
    <message>
      <source>Fallback Patt.2:</source>
      <translation>Ersatzmuster 2:</translation>
    </message>
    <message>
      <source>Fallback Patt.3:</source>
      <translation>Ersatzmuster 3:</translation>
    </message>
    <message>
      <source>Fallback Patt.4:</source>
      <translation>Ersatzmuster 4:</translation>
    </message>
    <message>
      <source>no pattern's tags all present</source>
      <translation>bei keinem Muster alle Tags vorhanden</translation>
    </message>
    <message>
      <source>no ID3 or QuickTime tags</source>
      <translation>keine ID3- oder QuickTime-Tags</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Optionen</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Allgemein</translation>
    </message>
    <message>
      <source>only spaces delimit words</source>
      <translation>nur Leerzeichen trennen Wörter</translation>
    </message>
    <message>
      <source>all punctuation marks delimit words</source>
      <translation>alle Satzzeichen trennen Wörter</translation>
    </message>
    <message>
      <source>all punctuation marks except ' delimit words</source>
      <translation>alle Satzzeichen außer ' trennen Wörter</translation>
    </message>
    <message>
      <source>Substitution:</source>
      <translation>Ersetzung:</translation>
    </message>
    <message>
      <source>Starting From:</source>
      <translation>Beginn:</translation>
    </message>
    <message>
      <source>the</source>
      <translation>beim</translation>
    </message>
    <message>
      <source>starting from position number</source>
      <translation>ab Position</translation>
    </message>
    <message>
      <source>starting position counted</source>
      <translation>Startposition gezählt</translation>
    </message>
    <message>
      <source>starting from which occurence</source>
      <translation>ab welchem Vorkommen</translation>
    </message>
    <message>
      <source>To:</source>
      <translation>Ende:</translation>
    </message>
    <message>
      <source>Remove the</source>
      <translation>Entfernen der</translation>
    </message>
    <message>
      <source>to position number</source>
      <translation>bis Position</translation>
    </message>
    <message>
      <source>end position counted</source>
      <translation>Endposition gezählt</translation>
    </message>
    <message>
      <source>start of the</source>
      <translation>Anfang vom</translation>
    </message>
    <message>
      <source>end of the</source>
      <translation>Ende vom</translation>
    </message>
    <message>
      <source>to the start or end</source>
      <translation>bis Anfang oder Ende</translation>
    </message>
    <message>
      <source>to which occurence</source>
      <translation>bis zu welchem Vorkommen</translation>
    </message>
    <message>
      <source>next</source>
      <translation>nächsten</translation>
    </message>
    <message>
      <source>previous</source>
      <translation>vorherigen</translation>
    </message>
    <message>
      <source>next or previous</source>
      <translation>nächste oder vorherige</translation>
    </message>
    <message>
      <source>how many characters</source>
      <translation>wie viele Zeichen</translation>
    </message>
    <message>
      <source>characters</source>
      <translation>Zeichen</translation>
    </message>
    <message>
      <source>Remove:</source>
      <translation>Entfernen:</translation>
    </message>
    <message>
      <source>This action operates on individual characters not on character strings. Use the actions in the "Text" category to perform operations on character sequences.</source>
      <translation>Diese Aktion wirkt auf einzelne Zeichen, nicht auf Zeichenketten. Für Zeichenketten verwenden Sie die Aktionen der Kategorie „Text“.</translation>
    </message>
    <message>
      <source>Remove all these characters:</source>
      <translation>Alle diese Zeichen entfernen:</translation>
    </message>
    <message>
      <source>Remove all these characters</source>
      <translation>Alle diese Zeichen entfernen</translation>
    </message>
    <message>
      <source>Remove all these characters %1</source>
      <translation>Alle diese Zeichen entfernen %1</translation>
    </message>
    <message>
      <source>Chan&amp;ge:</source>
      <translation>Anwenden au&amp;f:</translation>
    </message>
    <message>
      <source>Entire file name</source>
      <translation>Gesamter Dateiname</translation>
    </message>
    <message>
      <source>File name only</source>
      <translation>Nur Dateiname</translation>
    </message>
    <message>
      <source>File extension only (including separator)</source>
      <translation>Nur Dateiendung (mit Trennzeichen)</translation>
    </message>
    <message>
      <source>File extension only (excluding separator)</source>
      <translation>Nur Dateiendung (ohne Trennzeichen)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Hilfe</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Information</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Öffnen</translation>
    </message>
    <message>
      <source>All supported files (*.txt *.csv);;Text Files (*.txt);;Csv Files (*.csv)</source>
      <translation>Alle unterstützten Dateien (*.txt *.csv);;Textdateien (*.txt);;CSV-Dateien (*.csv)</translation>
    </message>
    <message>
      <source>Browse ...</source>
      <translation>Durchsuchen ...</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>Fehler</translation>
    </message>
    <message>
      <source>From File:</source>
      <translation>Aus Datei:</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Leeren</translation>
    </message>
    <message>
      <source>Reload</source>
      <translation>Neu laden</translation>
    </message>
    <message>
      <source>%1 of %2 items match the list</source>
      <translation>%1 von %2 Elementen passen zur Liste</translation>
    </message>
    <message>
      <source>no list file is set; set "%1"</source>
      <translation>keine Listendatei festgelegt; „%1“ festlegen</translation>
    </message>
    <message>
      <source>%1: the folder cannot be created</source>
      <translation>%1: Der Ordner kann nicht erstellt werden</translation>
    </message>
    <message>
      <source>Word Limits:</source>
      <translation>Wortgrenzen:</translation>
    </message>
    <message>
      <source>Only spaces delimit words</source>
      <translation>Nur Leerzeichen trennen Wörter</translation>
    </message>
    <message>
      <source>All non-letter characters delimit words</source>
      <translation>Alle Nicht-Buchstaben trennen Wörter</translation>
    </message>
    <message>
      <source>All punctuation signs and spaces delimit words</source>
      <translation>Alle Satz- und Leerzeichen trennen Wörter</translation>
    </message>
    <message>
      <source>Force letters to lowercase where appropriate</source>
      <translation>Buchstaben wo sinnvoll kleinschreiben</translation>
    </message>
    <message>
      <source>Bytes that are not UTF-8 are in:</source>
      <translation>Kodierung der Nicht-UTF-8-Bytes:</translation>
    </message>
    <message>
      <source>Unicode normalisation:</source>
      <translation>Unicode-Normalisierung:</translation>
    </message>
    <message>
      <source>none</source>
      <translation>keine</translation>
    </message>
    <message>
      <source>Names that are valid UTF-8 keep their characters; the normalisation applies to every name.</source>
      <translation>Namen in gültigem UTF-8 behalten ihre Zeichen; die Normalisierung gilt für alle Namen.</translation>
    </message>
    <message>
      <source>Not %1</source>
      <translation>Nicht %1</translation>
    </message>
    <message>
      <source>Replace these characters:</source>
      <translation>Diese Zeichen ersetzen:</translation>
    </message>
    <message>
      <source>Replace these characters</source>
      <translation>Diese Zeichen ersetzen</translation>
    </message>
    <message>
      <source>Replace these characters %1</source>
      <translation>Diese Zeichen ersetzen %1</translation>
    </message>
    <message>
      <source>With</source>
      <translation>Durch</translation>
    </message>
    <message>
      <source>With %1</source>
      <translation>Durch %1</translation>
    </message>
    <message>
      <source>By name and sequence number (from A to Z)</source>
      <translation>Nach Name und fortlaufender Nummer (A bis Z)</translation>
    </message>
    <message>
      <source>By name and sequence number (from Z to A)</source>
      <translation>Nach Name und fortlaufender Nummer (Z bis A)</translation>
    </message>
    <message>
      <source>By Name (from A to Z)</source>
      <translation>Nach Name (A bis Z)</translation>
    </message>
    <message>
      <source>By Name (from Z to A)</source>
      <translation>Nach Name (Z bis A)</translation>
    </message>
    <message>
      <source>By Modification Date (from older to newer)</source>
      <translation>Nach Änderungsdatum (älteste zuerst)</translation>
    </message>
    <message>
      <source>By Modification Date (from newer to older)</source>
      <translation>Nach Änderungsdatum (neueste zuerst)</translation>
    </message>
    <message>
      <source>By Creation Date (from older to newer)</source>
      <translation>Nach Erstellungsdatum (älteste zuerst)</translation>
    </message>
    <message>
      <source>By Creation Date (from newer to older)</source>
      <translation>Nach Erstellungsdatum (neueste zuerst)</translation>
    </message>
    <message>
      <source>By Picture Taken Date (from older to newer)</source>
      <translation>Nach Aufnahmedatum (älteste zuerst)</translation>
    </message>
    <message>
      <source>By Picture Taken Date (from newer to older)</source>
      <translation>Nach Aufnahmedatum (neueste zuerst)</translation>
    </message>
    <message>
      <source>By Random Order</source>
      <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
      <source>By Folder Order</source>
      <translation>Reihenfolge im Ordner</translation>
    </message>
    <message>
      <source>Prefix:</source>
      <translation>Präfix:</translation>
    </message>
    <message>
      <source>Calculations:</source>
      <translation>Berechnung:</translation>
    </message>
    <message>
      <source>Add</source>
      <translation>Addieren</translation>
    </message>
    <message>
      <source>Subtract</source>
      <translation>Subtrahieren</translation>
    </message>
    <message>
      <source>to existing number</source>
      <translation>zur vorhandenen Nummer</translation>
    </message>
    <message>
      <source>Suffix:</source>
      <translation>Suffix:</translation>
    </message>
    <message>
      <source>Use uppercase characters</source>
      <translation>Großbuchstaben verwenden</translation>
    </message>
    <message>
      <source>Order:</source>
      <translation>Reihenfolge:</translation>
    </message>
    <message>
      <source>Sort each subfolder separately</source>
      <translation>Jeden Unterordner einzeln sortieren</translation>
    </message>
    <message>
      <source>Start with:</source>
      <translation>Beginnen mit:</translation>
    </message>
    <message>
      <source>Step value:</source>
      <translation>Schrittweite:</translation>
    </message>
    <message>
      <source>letters minimum</source>
      <translation>Buchstaben</translation>
    </message>
    <message>
      <source>digits minimum</source>
      <translation>Ziffern</translation>
    </message>
    <message>
      <source>Padding:</source>
      <translation>Mindestlänge:</translation>
    </message>
    <message>
      <source>no date</source>
      <translation>kein Datum</translation>
    </message>
    <message>
      <source>File name too long</source>
      <translation>Dateiname zu lang</translation>
    </message>
    <message>
      <source>The new file name is too long.</source>
      <translation>Der neue Dateiname ist zu lang.</translation>
    </message>
    <message>
      <source>Please edit the name below so that it conforms to the limit imposed by the file system.</source>
      <translation>Bitte kürzen Sie den Namen unten, sodass er die Längenbegrenzung des Dateisystems einhält.</translation>
    </message>
    <message>
      <source>Leave:</source>
      <translation>Behalten:</translation>
    </message>
    <message>
      <source>Truncate the file names to MS DOS format with 8 characters before the dot and 3 characters after the dot.</source>
      <translation>Kürzt die Dateinamen auf das MS-DOS-Format mit 8 Zeichen vor und 3 Zeichen nach dem Punkt.</translation>
    </message>
    <message>
      <source>Undo Last Renames</source>
      <translation>Letzte Umbenennungen rückgängig machen</translation>
    </message>
    <message>
      <source>Choose the run to take back:</source>
      <translation>Rückgängig zu machenden Durchgang wählen:</translation>
    </message>
    <message>
      <source>When</source>
      <translation>Zeitpunkt</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Ordner</translation>
    </message>
    <message>
      <source>State</source>
      <translation>Status</translation>
    </message>
    <message>
      <source>(cannot be read)</source>
      <translation>(nicht lesbar)</translation>
    </message>
    <message>
      <source>interrupted</source>
      <translation>unterbrochen</translation>
    </message>
    <message>
      <source>Undo</source>
      <translation>Rückgängig</translation>
    </message>
    <message>
      <source>Use Creation Date</source>
      <translation>Erstellungsdatum verwenden</translation>
    </message>
    <message>
      <source>Use Modification Date</source>
      <translation>Änderungsdatum verwenden</translation>
    </message>
    <message>
      <source>Use Last Access Date</source>
      <translation>Datum des letzten Zugriffs verwenden</translation>
    </message>
    <message>
      <source>Use Picture Taken Date</source>
      <translation>Aufnahmedatum verwenden</translation>
    </message>
    <message>
      <source>Use Today</source>
      <translation>Heutiges Datum verwenden</translation>
    </message>
    <message>
      <source>Rename without the possibility to undo?</source>
      <translation>Ohne Möglichkeit zum Rückgängigmachen umbenennen?</translation>
    </message>
    <message>
      <source>The undo journal cannot be written: %1</source>
      <translation>Das Rückgängig-Protokoll kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
      <source>exiftool was not found, so dates and tags of pictures and music cannot be read. Install it (Debian: libimage-exiftool-perl) or put it beside Nmr.</source>
      <translation>exiftool wurde nicht gefunden, daher können Datumsangaben und Tags von Bildern und Musik nicht gelesen werden. Installieren Sie es (Debian: libimage-exiftool-perl) oder legen Sie es neben Nmr ab.</translation>
    </message>
    <message>
      <source>exiftool gave no answer for 10 seconds three times, so dates and tags of pictures and music are not read for the rest of this run.</source>
      <translation>exiftool hat dreimal 10 Sekunden lang nicht geantwortet, daher werden Datumsangaben und Tags von Bildern und Musik für den Rest dieses Durchgangs nicht gelesen.</translation>
    </message>
    <message>
      <source>type not read</source>
      <translation>Typ nicht gelesen</translation>
    </message>
    <message>
      <source>exiftool not found</source>
      <translation>exiftool nicht gefunden</translation>
    </message>
    <message>
      <source>exiftool gave no answer</source>
      <translation>exiftool antwortet nicht</translation>
    </message>
    <message>
      <source>Current name</source>
      <translation>Aktueller Name</translation>
    </message>
    <message>
      <source>Change to</source>
      <translation>Ändern in</translation>
    </message>
    <message>
      <source>No browser opened the help page. Open this file in a browser to read it:
%1</source>
      <translation>Kein Browser hat die Hilfeseite geöffnet. Öffnen Sie diese Datei in einem Browser, um sie zu lesen:
%1</translation>
    </message>
    <message>
      <source>The order of the rows; a click on a column's title orders by it, a second click reverses</source>
      <translation>Reihenfolge der Zeilen; ein Klick auf einen Spaltentitel sortiert danach, ein zweiter Klick kehrt sie um</translation>
    </message>
    <message>
      <source>List order: as the action numbers</source>
      <translation>Listenreihenfolge: wie von der Aktion nummeriert</translation>
    </message>
    <message>
      <source>List order: by current name</source>
      <translation>Listenreihenfolge: nach aktuellem Namen</translation>
    </message>
    <message>
      <source>List order: by new name</source>
      <translation>Listenreihenfolge: nach neuem Namen</translation>
    </message>
    <message>
      <source>List order: by folder</source>
      <translation>Listenreihenfolge: nach Ordner</translation>
    </message>
    <message>
      <source>List order: by %1</source>
      <translation>Listenreihenfolge: nach %1</translation>
    </message>
    <message>
      <source>%1, reversed</source>
      <translation>%1, umgekehrt</translation>
    </message>
    <message>
      <source>The folder holding it changed since it was listed; nothing was moved there.</source>
      <translation>Der enthaltende Ordner hat sich seit dem Hinzufügen zur Liste geändert; dort wurde nichts verschoben.</translation>
    </message>
    <message>
      <source>Cannot access</source>
      <translation>Kein Zugriff</translation>
    </message>
    <message>
      <source>The file cannot be accessed.</source>
      <translation>Auf die Datei kann nicht zugegriffen werden.</translation>
    </message>
    <message>
      <source>This name is not valid UTF-8 (bytes shown as \xNN)</source>
      <translation>Dieser Name ist kein gültiges UTF-8 (Bytes als \xNN angezeigt)</translation>
    </message>
    <message>
      <source>Too many or too few columns in the file, expected two columns, one for the old and one for the new file.</source>
      <translation>Zu viele oder zu wenige Spalten in der Datei; erwartet werden zwei Spalten, eine für den alten und eine für den neuen Namen.</translation>
    </message>
    <message>
      <source>%1 entries loaded.</source>
      <translation>%1 Einträge geladen.</translation>
    </message>
    <message>
      <source>Nothing loaded.</source>
      <translation>Nichts geladen.</translation>
    </message>
    <message>
      <source>The file is larger than 64 MiB; a list of names is not read from a file this large.</source>
      <translation>Die Datei ist größer als 64 MiB; aus einer so großen Datei wird keine Namensliste gelesen.</translation>
    </message>
    <message>
      <source>The file is not UTF-8 text; no names were read from it.</source>
      <translation>Die Datei ist kein UTF-8-Text; es wurden keine Namen daraus gelesen.</translation>
    </message>
    <message>
      <source>Text</source>
      <translation>Text</translation>
    </message>
    <message>
      <source>Characters</source>
      <translation>Zeichen</translation>
    </message>
    <message>
      <source>Conversions</source>
      <translation>Umwandlungen</translation>
    </message>
    <message>
      <source>Truncation</source>
      <translation>Kürzen</translation>
    </message>
    <message>
      <source>Sequence Numbers</source>
      <translation>Fortlaufende Nummern</translation>
    </message>
    <message>
      <source>Date &amp; Time</source>
      <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
      <source>Alphabetical Sequences</source>
      <translation>Alphabetische Folgen</translation>
    </message>
    <message>
      <source>MP3/AAC Music</source>
      <translation>MP3/AAC-Musik</translation>
    </message>
    <message>
      <source>Advanced &amp; Special</source>
      <translation>Erweitert &amp; Spezial</translation>
    </message>
    <message>
      <source>Tags</source>
      <translation>Tags</translation>
    </message>
    <message>
      <source>MMDD</source>
      <translation>MMDD</translation>
    </message>
    <message>
      <source>MMDDYY</source>
      <translation>MMDDYY</translation>
    </message>
    <message>
      <source>MMDDYYYY</source>
      <translation>MMDDYYYY</translation>
    </message>
    <message>
      <source>MM-DD</source>
      <translation>MM-DD</translation>
    </message>
    <message>
      <source>MM-DD-YY</source>
      <translation>MM-DD-YY</translation>
    </message>
    <message>
      <source>MM-DD-YYYY</source>
      <translation>MM-DD-YYYY</translation>
    </message>
    <message>
      <source>YYDDMM</source>
      <translation>YYDDMM</translation>
    </message>
    <message>
      <source>YYYYDDMM</source>
      <translation>YYYYDDMM</translation>
    </message>
    <message>
      <source>YY-DD-MM</source>
      <translation>YY-DD-MM</translation>
    </message>
    <message>
      <source>YYYY-DD-MM</source>
      <translation>YYYY-DD-MM</translation>
    </message>
    <message>
      <source>DDMM</source>
      <translation>DDMM</translation>
    </message>
    <message>
      <source>DDMMYY</source>
      <translation>DDMMYY</translation>
    </message>
    <message>
      <source>DDMMYYYY</source>
      <translation>DDMMYYYY</translation>
    </message>
    <message>
      <source>DD-MM</source>
      <translation>DD-MM</translation>
    </message>
    <message>
      <source>DD-MM-YY</source>
      <translation>DD-MM-YY</translation>
    </message>
    <message>
      <source>DD-MM-YYYY</source>
      <translation>DD-MM-YYYY</translation>
    </message>
    <message>
      <source>YYMMDD</source>
      <translation>YYMMDD</translation>
    </message>
    <message>
      <source>YYYYMMDD</source>
      <translation>YYYYMMDD</translation>
    </message>
    <message>
      <source>YY-MM-DD</source>
      <translation>YY-MM-DD</translation>
    </message>
    <message>
      <source>YYYY-MM-DD</source>
      <translation>YYYY-MM-DD</translation>
    </message>
    <message>
      <source>HH MM (am/pm)</source>
      <translation>HH MM (am/pm)</translation>
    </message>
    <message>
      <source>HH MM SS (am/pm)</source>
      <translation>HH MM SS (am/pm)</translation>
    </message>
    <message>
      <source>HH MM (AM/PM)</source>
      <translation>HH MM (AM/PM)</translation>
    </message>
    <message>
      <source>HH MM SS (AM/PM)</source>
      <translation>HH MM SS (AM/PM)</translation>
    </message>
    <message>
      <source>HH MM (24 hour clock)</source>
      <translation>HH MM (24-Stunden-Format)</translation>
    </message>
    <message>
      <source>HH MM SS (24 hour clock)</source>
      <translation>HH MM SS (24-Stunden-Format)</translation>
    </message>
    <message>
      <source>HH-MM (am/pm)</source>
      <translation>HH-MM (am/pm)</translation>
    </message>
    <message>
      <source>HH-MM-SS (am/pm)</source>
      <translation>HH-MM-SS (am/pm)</translation>
    </message>
    <message>
      <source>HH-MM (AM/PM)</source>
      <translation>HH-MM (AM/PM)</translation>
    </message>
    <message>
      <source>HH-MM-SS (AM/PM)</source>
      <translation>HH-MM-SS (AM/PM)</translation>
    </message>
    <message>
      <source>HH-MM (24 hour clock)</source>
      <translation>HH-MM (24-Stunden-Format)</translation>
    </message>
    <message>
      <source>HH-MM-SS (24 hour clock)</source>
      <translation>HH-MM-SS (24-Stunden-Format)</translation>
    </message>
    <message>
      <source>HHMMSS</source>
      <translation>HHMMSS</translation>
    </message>
    <message>
      <source>HH.MM.SS</source>
      <translation>HH.MM.SS</translation>
    </message>
    <message>
      <source>Image</source>
      <translation>Bild</translation>
    </message>
    <message>
      <source>image width</source>
      <translation>Bildbreite</translation>
    </message>
    <message>
      <source>image height</source>
      <translation>Bildhöhe</translation>
    </message>
    <message>
      <source>image bit depth</source>
      <translation>Farbtiefe des Bildes</translation>
    </message>
    <message>
      <source>image color mode</source>
      <translation>Farbmodus des Bildes</translation>
    </message>
    <message>
      <source>gps - latitude</source>
      <translation>GPS - Breitengrad</translation>
    </message>
    <message>
      <source>gps - longitude</source>
      <translation>GPS - Längengrad</translation>
    </message>
    <message>
      <source>any tag by its name (replace NAME)</source>
      <translation>beliebiges Tag nach Namen (NAME ersetzen)</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Kamera</translation>
    </message>
    <message>
      <source>camera - aperture</source>
      <translation>Kamera - Blende</translation>
    </message>
    <message>
      <source>camera - shutter speed</source>
      <translation>Kamera - Verschlussgeschwindigkeit</translation>
    </message>
    <message>
      <source>camera - exposure time</source>
      <translation>Kamera - Belichtungszeit</translation>
    </message>
    <message>
      <source>camera - iso</source>
      <translation>Kamera - ISO</translation>
    </message>
    <message>
      <source>camera - make</source>
      <translation>Kamera - Hersteller</translation>
    </message>
    <message>
      <source>camera - model</source>
      <translation>Kamera - Modell</translation>
    </message>
    <message>
      <source>camera - lens</source>
      <translation>Kamera - Objektiv</translation>
    </message>
    <message>
      <source>camera - lens model</source>
      <translation>Kamera - Objektivmodell</translation>
    </message>
    <message>
      <source>camera - color components (number)</source>
      <translation>Kamera - Farbkomponenten (Anzahl)</translation>
    </message>
    <message>
      <source>camera - color space</source>
      <translation>Kamera - Farbraum</translation>
    </message>
    <message>
      <source>exif - image width</source>
      <translation>EXIF - Bildbreite</translation>
    </message>
    <message>
      <source>exif - image height</source>
      <translation>EXIF - Bildhöhe</translation>
    </message>
    <message>
      <source>camera - focus mode</source>
      <translation>Kamera - Fokusmodus</translation>
    </message>
    <message>
      <source>camera - shutter count</source>
      <translation>Kamera - Auslösungen</translation>
    </message>
    <message>
      <source>camera - focal length</source>
      <translation>Kamera - Brennweite</translation>
    </message>
    <message>
      <source>camera - f number</source>
      <translation>Kamera - Blendenzahl</translation>
    </message>
    <message>
      <source>Shooting Date</source>
      <translation>Aufnahmedatum</translation>
    </message>
    <message>
      <source>shooting date - day of the month</source>
      <translation>Aufnahmedatum - Tag des Monats</translation>
    </message>
    <message>
      <source>shooting date - day of the month (zero padded)</source>
      <translation>Aufnahmedatum - Tag des Monats (mit führender Null)</translation>
    </message>
    <message>
      <source>shooting date - month of the year</source>
      <translation>Aufnahmedatum - Monat</translation>
    </message>
    <message>
      <source>shooting date - month of the year (zero padded)</source>
      <translation>Aufnahmedatum - Monat (mit führender Null)</translation>
    </message>
    <message>
      <source>shooting date - 2 digit year</source>
      <translation>Aufnahmedatum - Jahr, zweistellig</translation>
    </message>
    <message>
      <source>shooting date - 4 digit year</source>
      <translation>Aufnahmedatum - Jahr, vierstellig</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (24 hour clock)</source>
      <translation>Aufnahmedatum - Stunde (24-Stunden-Format)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (24 hour clock, zero padded)</source>
      <translation>Aufnahmedatum - Stunde (24-Stunden-Format, mit führender Null)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (12 hour clock)</source>
      <translation>Aufnahmedatum - Stunde (12-Stunden-Format)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (12 hour clock, zero padded)</source>
      <translation>Aufnahmedatum - Stunde (12-Stunden-Format, mit führender Null)</translation>
    </message>
    <message>
      <source>shooting date - minute of the hour</source>
      <translation>Aufnahmedatum - Minute</translation>
    </message>
    <message>
      <source>shooting date - minute of the hour (zero padded)</source>
      <translation>Aufnahmedatum - Minute (mit führender Null)</translation>
    </message>
    <message>
      <source>shooting date - second of the minute</source>
      <translation>Aufnahmedatum - Sekunde</translation>
    </message>
    <message>
      <source>shooting date - second of the minute (zero padded)</source>
      <translation>Aufnahmedatum - Sekunde (mit führender Null)</translation>
    </message>
    <message>
      <source>shooting date - am/pm</source>
      <translation>Aufnahmedatum - am/pm</translation>
    </message>
    <message>
      <source>shooting date - AM/PM</source>
      <translation>Aufnahmedatum - AM/PM</translation>
    </message>
    <message>
      <source>am/pm/noon/midnight</source>
      <translation>am/pm/noon/midnight</translation>
    </message>
    <message>
      <source>AM/PM/NOON/MIDNIGHT</source>
      <translation>AM/PM/NOON/MIDNIGHT</translation>
    </message>
    <message>
      <source>Artist &amp; Song</source>
      <translation>Interpret &amp; Titel</translation>
    </message>
    <message>
      <source>artist</source>
      <translation>Interpret</translation>
    </message>
    <message>
      <source>artist in upper case</source>
      <translation>Interpret in Großbuchstaben</translation>
    </message>
    <message>
      <source>artist in lower case</source>
      <translation>Interpret in Kleinbuchstaben</translation>
    </message>
    <message>
      <source>artist, Each Word Capitalized</source>
      <translation>Interpret, Jedes Wort Groß</translation>
    </message>
    <message>
      <source>artist, sentence case</source>
      <translation>Interpret, wie im Satz</translation>
    </message>
    <message>
      <source>album artist</source>
      <translation>Album-Interpret</translation>
    </message>
    <message>
      <source>composer</source>
      <translation>Komponist</translation>
    </message>
    <message>
      <source>song title</source>
      <translation>Titel</translation>
    </message>
    <message>
      <source>song title in upper case</source>
      <translation>Titel in Großbuchstaben</translation>
    </message>
    <message>
      <source>song title in lower case</source>
      <translation>Titel in Kleinbuchstaben</translation>
    </message>
    <message>
      <source>song title, Each Word Capitalized</source>
      <translation>Titel, Jedes Wort Groß</translation>
    </message>
    <message>
      <source>song title, sentence case</source>
      <translation>Titel, wie im Satz</translation>
    </message>
    <message>
      <source>genre</source>
      <translation>Genre</translation>
    </message>
    <message>
      <source>year</source>
      <translation>Jahr</translation>
    </message>
    <message>
      <source>Album &amp; Track</source>
      <translation>Album &amp; Titelnummer</translation>
    </message>
    <message>
      <source>album</source>
      <translation>Album</translation>
    </message>
    <message>
      <source>album in upper case</source>
      <translation>Album in Großbuchstaben</translation>
    </message>
    <message>
      <source>album in lower case</source>
      <translation>Album in Kleinbuchstaben</translation>
    </message>
    <message>
      <source>album, Each Word Capitalized</source>
      <translation>Album, Jedes Wort Groß</translation>
    </message>
    <message>
      <source>album, sentence case</source>
      <translation>Album, wie im Satz</translation>
    </message>
    <message>
      <source>track number</source>
      <translation>Titelnummer</translation>
    </message>
    <message>
      <source>track number, two digits</source>
      <translation>Titelnummer, zweistellig</translation>
    </message>
    <message>
      <source>tracks on the album</source>
      <translation>Titel auf dem Album</translation>
    </message>
    <message>
      <source>tracks on the album, two digits</source>
      <translation>Titel auf dem Album, zweistellig</translation>
    </message>
    <message>
      <source>disc number</source>
      <translation>CD-Nummer</translation>
    </message>
    <message>
      <source>disc number, two digits</source>
      <translation>CD-Nummer, zweistellig</translation>
    </message>
    <message>
      <source>disc number (the same)</source>
      <translation>CD-Nummer (gleichbedeutend)</translation>
    </message>
    <message>
      <source>discs of the album</source>
      <translation>CDs des Albums</translation>
    </message>
    <message>
      <source>discs of the album, two digits</source>
      <translation>CDs des Albums, zweistellig</translation>
    </message>
    <message>
      <source>Convert to lowercase</source>
      <translation>In Kleinbuchstaben umwandeln</translation>
    </message>
    <message>
      <source>Convert to uppercase</source>
      <translation>In Großbuchstaben umwandeln</translation>
    </message>
    <message>
      <source>Add text to end</source>
      <translation>Text am Ende hinzufügen</translation>
    </message>
    <message>
      <source>Remove text</source>
      <translation>Text entfernen</translation>
    </message>
    <message>
      <source>Truncate</source>
      <translation>Kürzen</translation>
    </message>
    <message>
      <source>Add text to beginning</source>
      <translation>Text am Anfang hinzufügen</translation>
    </message>
    <message>
      <source>Remove vowels</source>
      <translation>Vokale entfernen</translation>
    </message>
    <message>
      <source>Remove text from end</source>
      <translation>Text am Ende entfernen</translation>
    </message>
    <message>
      <source>Remove text from beginning</source>
      <translation>Text am Anfang entfernen</translation>
    </message>
    <message>
      <source>Complete rename</source>
      <translation>Vollständig umbenennen</translation>
    </message>
    <message>
      <source>Replace text at end</source>
      <translation>Text am Ende ersetzen</translation>
    </message>
    <message>
      <source>Replace text at beginning</source>
      <translation>Text am Anfang ersetzen</translation>
    </message>
    <message>
      <source>Add sequence number at beginning</source>
      <translation>Fortlaufende Nummer am Anfang hinzufügen</translation>
    </message>
    <message>
      <source>Add sequence number to end</source>
      <translation>Fortlaufende Nummer am Ende hinzufügen</translation>
    </message>
    <message>
      <source>Produce sequence number list</source>
      <translation>Liste fortlaufender Nummern erzeugen</translation>
    </message>
    <message>
      <source>Manually rename</source>
      <translation>Von Hand umbenennen</translation>
    </message>
    <message>
      <source>Make Proper Case</source>
      <translation>Wortanfänge groß schreiben</translation>
    </message>
    <message>
      <source>Replace text</source>
      <translation>Text ersetzen</translation>
    </message>
    <message>
      <source>Add/ subtract from existing sequence numbers</source>
      <translation>Vorhandene fortlaufende Nummern erhöhen/verringern</translation>
    </message>
    <message>
      <source>Replace specific characters</source>
      <translation>Bestimmte Zeichen ersetzen</translation>
    </message>
    <message>
      <source>Rename to date/time</source>
      <translation>In Datum/Uhrzeit umbenennen</translation>
    </message>
    <message>
      <source>Add date/time to beginning</source>
      <translation>Datum/Uhrzeit am Anfang hinzufügen</translation>
    </message>
    <message>
      <source>Add date/time to end</source>
      <translation>Datum/Uhrzeit am Ende hinzufügen</translation>
    </message>
    <message>
      <source>Produce alphabetical sequence list</source>
      <translation>Alphabetische Folge erzeugen</translation>
    </message>
    <message>
      <source>Change existing sequence numbers</source>
      <translation>Vorhandene fortlaufende Nummern ändern</translation>
    </message>
    <message>
      <source>Insert text</source>
      <translation>Text einfügen</translation>
    </message>
    <message>
      <source>Convert to title case</source>
      <translation>In Titelschreibweise umwandeln</translation>
    </message>
    <message>
      <source>Add folder name to beginning</source>
      <translation>Ordnernamen am Anfang hinzufügen</translation>
    </message>
    <message>
      <source>Add alphabetical sequence at beginning</source>
      <translation>Alphabetische Folge am Anfang hinzufügen</translation>
    </message>
    <message>
      <source>Convert to sentence case</source>
      <translation>In Satzschreibweise umwandeln</translation>
    </message>
    <message>
      <source>Add alphabetical sequence to end</source>
      <translation>Alphabetische Folge am Ende hinzufügen</translation>
    </message>
    <message>
      <source>Insert sequence number</source>
      <translation>Fortlaufende Nummer einfügen</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>Umkehren</translation>
    </message>
    <message>
      <source>Swap words</source>
      <translation>Wörter vertauschen</translation>
    </message>
    <message>
      <source>Replace using regular expressions</source>
      <translation>Mit regulären Ausdrücken ersetzen</translation>
    </message>
    <message>
      <source>Add folder name to end</source>
      <translation>Ordnernamen am Ende hinzufügen</translation>
    </message>
    <message>
      <source>Expand camel case</source>
      <translation>Binnenmajuskeln auftrennen</translation>
    </message>
    <message>
      <source>Rename from file list</source>
      <translation>Aus Dateiliste umbenennen</translation>
    </message>
    <message>
      <source>Rename music files using MP3/AAC tags</source>
      <translation>Musikdateien nach MP3/AAC-Tags umbenennen</translation>
    </message>
    <message>
      <source>Add MP3/AAC tags to beginning</source>
      <translation>MP3/AAC-Tags am Anfang hinzufügen</translation>
    </message>
    <message>
      <source>Add MP3/AAC tags to end</source>
      <translation>MP3/AAC-Tags am Ende hinzufügen</translation>
    </message>
    <message>
      <source>Remove specific characters</source>
      <translation>Bestimmte Zeichen entfernen</translation>
    </message>
    <message>
      <source>Truncate to DOS 8.3 format</source>
      <translation>Auf DOS-8.3-Format kürzen</translation>
    </message>
    <message>
      <source>Add Tags to beginning</source>
      <translation>Tags am Anfang hinzufügen</translation>
    </message>
    <message>
      <source>Add Tags to end</source>
      <translation>Tags am Ende hinzufügen</translation>
    </message>
    <message>
      <source>Repair name encoding</source>
      <translation>Namenskodierung reparieren</translation>
    </message>
    <message>
      <source>Options...</source>
      <translation>Optionen...</translation>
    </message>
    <message>
      <source>Advanced Options</source>
      <translation>Erweiterte Optionen</translation>
    </message>
    <message>
      <source>Add File</source>
      <translation>Datei hinzufügen</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>Entfernen</translation>
    </message>
    <message>
      <source>Remove File/ Folder</source>
      <translation>Datei/Ordner entfernen</translation>
    </message>
    <message>
      <source>Remove All</source>
      <translation>Alle entfernen</translation>
    </message>
    <message>
      <source>Menu (Alt+M, F10)</source>
      <translation>Menü (Alt+M, F10)</translation>
    </message>
    <message>
      <source>%1 is not a placeholder</source>
      <translation>%1 ist kein Platzhalter</translation>
    </message>
    <message>
      <source>Cannot write the undo journal</source>
      <translation>Rückgängig-Protokoll kann nicht geschrieben werden</translation>
    </message>
    <message>
      <source>Renaming stopped before its next move; what was renamed so far can be taken back with Undo Last Renames.</source>
      <translation>Das Umbenennen wurde vor dem nächsten Schritt angehalten; bisher Umbenanntes lässt sich mit „Letzte Umbenennungen rückgängig machen“ zurücknehmen.</translation>
    </message>
    <message>
      <source>The file cannot be renamed.</source>
      <translation>Die Datei kann nicht umbenannt werden.</translation>
    </message>
    <message>
      <source>%1 renamed, %2 skipped.</source>
      <translation>%1 umbenannt, %2 übersprungen.</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>Speichern unter</translation>
    </message>
    <message>
      <source>Text (*.txt)</source>
      <translation>Text (*.txt)</translation>
    </message>
    <message>
      <source>Droplet (*.dpt)</source>
      <translation>Droplet (*.dpt)</translation>
    </message>
    <message>
      <source>Select Font</source>
      <translation>Schriftart wählen</translation>
    </message>
    <message>
      <source>from the beginning</source>
      <translation>vom Anfang</translation>
    </message>
    <message>
      <source>from the end</source>
      <translation>vom Ende</translation>
    </message>
    <message>
      <source>1st</source>
      <translation>1.</translation>
    </message>
    <message>
      <source>2nd</source>
      <translation>2.</translation>
    </message>
    <message>
      <source>3rd</source>
      <translation>3.</translation>
    </message>
    <message>
      <source>4th</source>
      <translation>4.</translation>
    </message>
    <message>
      <source>5th</source>
      <translation>5.</translation>
    </message>
    <message>
      <source>6th</source>
      <translation>6.</translation>
    </message>
    <message>
      <source>last</source>
      <translation>letzten</translation>
    </message>
    <message>
      <source>2nd to last</source>
      <translation>vorletzten</translation>
    </message>
    <message>
      <source>3rd to last</source>
      <translation>drittletzten</translation>
    </message>
    <message>
      <source>4th to last</source>
      <translation>viertletzten</translation>
    </message>
    <message>
      <source>5th to last</source>
      <translation>fünftletzten</translation>
    </message>
    <message>
      <source>6th to last</source>
      <translation>sechstletzten</translation>
    </message>
    <message>
      <source>Select &amp;Font...</source>
      <translation>Schri&amp;ftart wählen...</translation>
    </message>
    <message>
      <source>&amp;Undo Last Renames</source>
      <translation>Letzte &amp;Umbenennungen rückgängig machen</translation>
    </message>
    <message>
      <source>&amp;About Nomora...</source>
      <translation>&amp;Über Nomora...</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>Menü</translation>
    </message>
    <message>
      <source>Process:</source>
      <translation>Verarbeiten:</translation>
    </message>
    <message>
      <source>&amp;Files</source>
      <translation>&amp;Dateien</translation>
    </message>
    <message>
      <source>Fol&amp;ders</source>
      <translation>&amp;Ordner</translation>
    </message>
    <message>
      <source>Su&amp;bfolders and their contents</source>
      <translation>U&amp;nterordner und deren Inhalt</translation>
    </message>
    <message>
      <source>&amp;Create Droplet...</source>
      <translation>Droplet &amp;erstellen...</translation>
    </message>
    <message>
      <source>Sa&amp;ve File List...</source>
      <translation>Datei&amp;liste speichern...</translation>
    </message>
    <message>
      <source>Show Mu&amp;lti-Step Interface</source>
      <translation>Me&amp;hrschritt-Oberfläche anzeigen</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Speichern</translation>
    </message>
    <message>
      <source>Hide Mu&amp;lti-Step Interface</source>
      <translation>Me&amp;hrschritt-Oberfläche ausblenden</translation>
    </message>
    <message>
      <source>Some files could not be added.
You cannot add files that are parent folders of files that are already in the list.
This would compromise the "Process Subfolders" feature.</source>
      <translation>Einige Dateien konnten nicht hinzugefügt werden.
Übergeordnete Ordner von Dateien, die bereits in der Liste sind, können nicht hinzugefügt werden.
Dies würde die Funktion „Unterordner verarbeiten“ beeinträchtigen.</translation>
    </message>
    <message>
      <source>The droplet uses the action "%1", which this version of Nomora does not have. Nothing was renamed.</source>
      <translation>Das Droplet verwendet die Aktion „%1“, die es in dieser Version von Nomora nicht gibt. Es wurde nichts umbenannt.</translation>
    </message>
    <message>
      <source>This version of Nomora does not have the action "%1". Its settings are kept as they are and it takes no part in the renaming.</source>
      <translation>Diese Version von Nomora hat die Aktion „%1“ nicht. Ihre Einstellungen bleiben erhalten, sie wird beim Umbenennen aber nicht ausgeführt.</translation>
    </message>
  </context>
</TS>
