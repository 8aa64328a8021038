<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
  <context>
    <name>Nomora</name>
    <message>
      <source>Category</source>
      <translation>Catégorie</translation>
    </message>
    <message>
      <source>Action</source>
      <translation>Action</translation>
    </message>
    <message>
      <source>The action "%1" is not available in this version of Nomora. Its settings are kept as they are.</source>
      <translation>L'action « %1 » n'est pas disponible dans cette version de Nomora. Ses paramètres sont conservés tels quels.</translation>
    </message>
    <message>
      <source>no picture date</source>
      <translation>pas de date de prise de vue</translation>
    </message>
    <message>
      <source>Insert text:</source>
      <translation>Insérer le texte :</translation>
    </message>
    <message>
      <source>At:</source>
      <translation>Emplacement :</translation>
    </message>
    <message>
      <source>position number</source>
      <translation>position numéro</translation>
    </message>
    <message>
      <source>at an occurence</source>
      <translation>à une occurrence</translation>
    </message>
    <message>
      <source>counted</source>
      <translation>comptée</translation>
    </message>
    <message>
      <source>before the</source>
      <translation>avant la</translation>
    </message>
    <message>
      <source>after the</source>
      <translation>après la</translation>
    </message>
    <message>
      <source>before or after</source>
      <translation>avant ou après</translation>
    </message>
    <message>
      <source>which occurence</source>
      <translation>quelle occurrence</translation>
    </message>
    <message>
      <source>occurence of</source>
      <translation>occurrence de</translation>
    </message>
    <message>
      <source>Add:</source>
      <translation>Ajouter :</translation>
    </message>
    <message>
      <source>Add a trailing space</source>
      <translation>Ajouter un espace final</translation>
    </message>
    <message>
      <source>Add a leading space</source>
      <translation>Ajouter un espace initial</translation>
    </message>
    <message>
      <source>Pattern:</source>
      <translation>Modèle :</translation>
    </message>
    <message>
      <source>Available Tags:</source>
      <translation>Balises disponibles :</translation>
    </message>
    <message>
      <source>no %1</source>
      <translation>pas de %1</translation>
    </message>
    <message>
      <source>New name:</source>
      <translation>Nouveau nom :</translation>
    </message>
    <message>
      <source>This option simply renames a file to a predefined name. This is only interesting on conjunction with the droplet feature.</source>
      <translation>Cette option renomme simplement un fichier avec un nom prédéfini. Elle n'est utile qu'avec la fonction droplet.</translation>
    </message>
    <message>
      <source>Confirm</source>
      <translation>Confirmer</translation>
    </message>
    <message>
      <source>Please confirm that you want to rename this file.</source>
      <translation>Veuillez confirmer le renommage de ce fichier.</translation>
    </message>
    <message>
      <source>Skip All</source>
      <translation>Tout ignorer</translation>
    </message>
    <message>
      <source>Rename All</source>
      <translation>Tout renommer</translation>
    </message>
    <message>
      <source>Skip</source>
      <translation>Ignorer</translation>
    </message>
    <message>
      <source>Rename</source>
      <translation>Renommer</translation>
    </message>
    <message>
      <source>Use:</source>
      <translation>Utiliser :</translation>
    </message>
    <message>
      <source>Date:</source>
      <translation>Date :</translation>
    </message>
    <message>
      <source>Separator:</source>
      <translation>Séparateur :</translation>
    </message>
    <message>
      <source>Time:</source>
      <translation>Heure :</translation>
    </message>
    <message>
      <source>File name:</source>
      <translation>Nom de fichier :</translation>
    </message>
    <message>
      <source>OS error code:</source>
      <translation>Code d'erreur du système :</translation>
    </message>
    <message>
      <source>About Droplets</source>
      <translation>À propos des droplets</translation>
    </message>
    <message>
      <source>In the following step you will be asked for a file name and location for the droplet you wish to create.</source>
      <translation>À l'étape suivante, vous devrez indiquer un nom de fichier et un emplacement pour le droplet à créer.</translation>
    </message>
    <message>
      <source>A droplet is a small application onto which you can drag a number of files which will then be renamed automatically. The settings for the droplet you are about to create are the same as the current settings.</source>
      <translation>Un droplet est une petite application sur laquelle vous pouvez glisser des fichiers, qui seront alors renommés automatiquement. Le droplet que vous allez créer reprendra les paramètres actuels.</translation>
    </message>
    <message>
      <source>Droplets can be used to automate frequent tasks, e.g.</source>
      <translation>Les droplets permettent d'automatiser des tâches fréquentes, par ex.</translation>
    </message>
    <message>
      <source>Say you frequently need to rename a batch of ".html" files to ".htm"</source>
      <translation>Supposons que vous deviez souvent renommer un lot de fichiers « .html » en « .htm »</translation>
    </message>
    <message>
      <source>All you need to do is make the appropriate selections in Nomora (ie. replace ".html" with ".htm" at the end of the file name), press the "Create Droplet..." button and create a new droplet (e.g. "Rename .html -&gt; .htm") on the desktop.</source>
      <translation>Il suffit de faire les choix appropriés dans Nomora (c.-à-d. remplacer « .html » par « .htm » à la fin du nom de fichier), de cliquer sur le bouton « Créer un droplet... » et de créer un nouveau droplet (par ex. « Renommer .html -&gt; .htm ») sur le bureau.</translation>
    </message>
    <message>
      <source>The next time you need to rename files in this manner simply drop them onto the droplet and they will be renamed automatically.</source>
      <translation>La prochaine fois que vous devrez renommer des fichiers de cette manière, déposez-les simplement sur le droplet : ils seront renommés automatiquement.</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>OK</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Annuler</translation>
    </message>
    <message>
      <source>Duplicate file name</source>
      <translation>Nom de fichier en double</translation>
    </message>
    <message>
      <source>A file of the same name already exists.</source>
      <translation>Un fichier portant le même nom existe déjà.</translation>
    </message>
    <message>
      <source>A file with the same name already exists in this folder and you will need to rename this file to make it unique.</source>
      <translation>Un fichier portant le même nom existe déjà dans ce dossier : vous devez renommer ce fichier pour que son nom soit unique.</translation>
    </message>
    <message>
      <source>Add Number and Rename</source>
      <translation>Ajouter un numéro et renommer</translation>
    </message>
    <message>
      <source>Replace:</source>
      <translation>Remplacer :</translation>
    </message>
    <message>
      <source>Ignore case</source>
      <translation>Ignorer la casse</translation>
    </message>
    <message>
      <source>With:</source>
      <translation>Par :</translation>
    </message>
    <message>
      <source>Replace all occurences</source>
      <translation>Remplacer toutes les occurrences</translation>
    </message>
    <message>
      <source>Replace 1st occurence</source>
      <translation>Remplacer la 1re occurrence</translation>
    </message>
    <message>
      <source>Replace 2nd occurence</source>
      <translation>Remplacer la 2e occurrence</translation>
    </message>
    <message>
      <source>Replace 3rd occurence</source>
      <translation>Remplacer la 3e occurrence</translation>
    </message>
    <message>
      <source>Replace 4th occurence</source>
      <translation>Remplacer la 4e occurrence</translation>
    </message>
    <message>
      <source>Replace 5th occurence</source>
      <translation>Remplacer la 5e occurrence</translation>
    </message>
    <message>
      <source>Replace last occurence</source>
      <translation>Remplacer la dernière occurrence</translation>
    </message>
    <message>
      <source>Replace 2nd to last occurence</source>
      <translation>Remplacer l'avant-dernière occurrence</translation>
    </message>
    <message>
      <source>Replace 3rd to last occurence</source>
      <translation>Remplacer la 3e occurrence depuis la fin</translation>
    </message>
    <message>
      <source>Replace 4th to last occurence</source>
      <translation>Remplacer la 4e occurrence depuis la fin</translation>
    </message>
    <message>
      <source>Replace 5th to last occurence</source>
      <translation>Remplacer la 5e occurrence depuis la fin</translation>
    </message>
    <message>
      <source>Which occurences</source>
      <translation>Quelles occurrences</translation>
    </message>
    <message>
      <source>Bad file name</source>
      <translation>Nom de fichier incorrect</translation>
    </message>
    <message>
      <source>The new name for the file is illegal.</source>
      <translation>Le nouveau nom du fichier n'est pas valide.</translation>
    </message>
    <message>
      <source>The new name for the file is not acceptable for the file system and you will need to change it to make it acceptable.</source>
      <translation>Le nouveau nom du fichier n'est pas accepté par le système de fichiers : vous devez le modifier pour qu'il le soit.</translation>
    </message>
    <message>
      <source>Some file will not be renamed as they do
not contain all the required information.</source>
      <translation>Certains fichiers ne seront pas renommés car ils ne
contiennent pas toutes les informations requises.</translation>
    </message>
    <message>
      <source>A Nomora 5 will only change the names
of the files that contain all the information required
to process all the tags in the pattern you have
chosen.</source>
      <translation>Nomora 5 ne modifiera que les noms
des fichiers qui contiennent toutes les informations
nécessaires au traitement de toutes les balises du
modèle choisi.</translation>
    </message>
    <message>
      <source>Files that do not contain any or only part of the
required information will be left entirely unchanged.</source>
      <translation>Les fichiers ne contenant aucune des informations requises,
ou seulement une partie, resteront entièrement inchangés.</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
      <source>Automatically quit after renaming</source>
      <translation>Quitter automatiquement après le renommage</translation>
    </message>
    <message>
      <source>Show confirmation dialog before renaming</source>
      <translation>Demander confirmation avant de renommer</translation>
    </message>
    <message>
      <source>Keep the renamed items in the list</source>
      <translation>Garder les éléments renommés dans la liste</translation>
    </message>
    <message>
      <source>Old name:</source>
      <translation>Ancien nom :</translation>
    </message>
    <message>
      <source>Computed:</source>
      <translation>Calculé :</translation>
    </message>
    <message>
      <source>Add Folder</source>
      <translation>Ajouter un dossier</translation>
    </message>
    <message>
      <source>Drop files and folders here, or add them with the buttons below.</source>
      <translation>Déposez ici des fichiers et des dossiers, ou ajoutez-les avec les boutons ci-dessous.</translation>
    </message>
    <message>
      <source>Items</source>
      <translation>Éléments</translation>
    </message>
    <message>
      <source>Remove Files from List</source>
      <translation>Retirer les fichiers de la liste</translation>
    </message>
    <message>
      <source>De&amp;tach</source>
      <translation>&amp;Détacher</translation>
    </message>
    <message>
      <source>&amp;Perform Renames</source>
      <translation>&amp;Procéder au renommage</translation>
    </message>
    <message>
      <source>1 name would clash</source>
      <translation>1 nom serait en conflit</translation>
    </message>
    <message>
      <source>%1 names would clash</source>
      <translation>%1 noms seraient en conflit</translation>
    </message>
    <message>
      <source>&amp;Remove</source>
      <translation>&amp;Retirer</translation>
    </message>
    <message>
      <source>Alert</source>
      <translation>Alerte</translation>
    </message>
    <message>
      <source>Add Files to List...</source>
      <translation>Ajouter des fichiers à la liste...</translation>
    </message>
    <message>
      <source>Add Files...</source>
      <translation>Ajouter des fichiers...</translation>
    </message>
    <message>
      <source>Add Folder to List...</source>
      <translation>Ajouter un dossier à la liste...</translation>
    </message>
    <message>
      <source>Add Folder...</source>
      <translation>Ajouter un dossier...</translation>
    </message>
    <message>
      <source>Select:</source>
      <translation>Sélectionner :</translation>
    </message>
    <message>
      <source>This option simply brings up the rename dialog box for each of the selected items, letting you do a manual rename.</source>
      <translation>Cette option affiche simplement la boîte de dialogue de renommage pour chacun des éléments sélectionnés, afin de les renommer manuellement.</translation>
    </message>
    <message>
      <source>Step</source>
      <translation>Étape</translation>
    </message>
    <message>
      <source>&amp;Up</source>
      <translation>Vers le &amp;haut</translation>
    </message>
    <message>
      <source>Do&amp;wn</source>
      <translation>Vers le &amp;bas</translation>
    </message>
    <message>
      <source>Add Step</source>
      <translation>Ajouter une étape</translation>
    </message>
    <message>
      <source>Remove Step</source>
      <translation>Supprimer l'étape</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Étapes</translation>
    </message>
    <message>
      <source>%1 (not available)</source>
      <translation>%1 (non disponible)</translation>
    </message>
    <message>
      <source>This action replaces the placeholder text enclosed in between the &lt; and &gt; symbols with the text from the MP3 or AAC tags in your music files.</source>
      <translation>Cette action remplace les marqueurs placés entre les symboles &lt; et &gt; par le texte des balises MP3 ou AAC de vos fichiers musicaux.</translation>
    </message>
    <message>
      <source>Placeholders and patterns</source>
      <translation>Marqueurs et modèles</translation>
    </message>
    <message>
      <source>Select a pattern</source>
      <translation>Choisir un modèle</translation>
    </message>
    <message>
      <source>Patterns:</source>
      <translation>Modèles :</translation>
    </message>
    <message>
      <source>Preferred Patt.:</source>
      <translation>Mod. préféré :</translation>
    </message>
    <message>
      <source>Fallback Patt.1:</source>
      <translation>Mod. de repli 1 :</translation>
    </message>
    <message>
      <source>Fallback Patt.2:</source>
      <translation>Mod. de repli 2 :</translation>
    </message>
    <message>
      <source>Fallback Patt.3:</source>
      <translation>Mod. de repli 3 :</translation>
    </message>
    <message>
      <source>Fallback Patt.4:</source>
      <translation>Mod. de repli 4 :</translation>
    </message>
    <message>
      <source>no pattern's tags all present</source>
      <translation>aucun modèle n'a toutes ses balises</translation>
    </message>
    <message>
      <source>no ID3 or QuickTime tags</source>
      <translation>pas de balises ID3 ni QuickTime</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Options</translation>
    </message>
    <message>
      <source>General</source>
      <translation>Général</translation>
    </message>
    <message>
      <source>only spaces delimit words</source>
      <translation>seuls les espaces délimitent les mots</translation>
    </message>
    <message>
      <source>all punctuation marks delimit words</source>
      <translation>tous les signes de ponctuation délimitent les mots</translation>
    </message>
    <message>
      <source>all punctuation marks except ' delimit words</source>
      <translation>tous les signes de ponctuation sauf ' délimitent les mots</translation>
    </message>
    <message>
      <source>Substitution:</source>
      <translation>Substitution :</translation>
    </message>
    <message>
      <source>Starting From:</source>
      <translation>À partir de :</translation>
    </message>
    <message>
      <source>the</source>
      <translation>la</translation>
    </message>
    <message>
      <source>starting from position number</source>
      <translation>à partir de la position numéro</translation>
    </message>
    <message>
      <source>starting position counted</source>
      <translation>position de départ comptée</translation>
    </message>
    <message>
      <source>starting from which occurence</source>
      <translation>à partir de quelle occurrence</translation>
    </message>
    <message>
      <source>To:</source>
      <translation>Jusqu'à :</translation>
    </message>
    <message>
      <source>Remove the</source>
      <translation>Supprimer les</translation>
    </message>
    <message>
      <source>to position number</source>
      <translation>jusqu'à la position numéro</translation>
    </message>
    <message>
      <source>end position counted</source>
      <translation>position de fin comptée</translation>
    </message>
    <message>
      <source>start of the</source>
      <translation>début de la</translation>
    </message>
    <message>
      <source>end of the</source>
      <translation>fin de la</translation>
    </message>
    <message>
      <source>to the start or end</source>
      <translation>jusqu'au début ou à la fin</translation>
    </message>
    <message>
      <source>to which occurence</source>
      <translation>jusqu'à quelle occurrence</translation>
    </message>
    <message>
      <source>next</source>
      <translation>suivants</translation>
    </message>
    <message>
      <source>previous</source>
      <translation>précédents</translation>
    </message>
    <message>
      <source>next or previous</source>
      <translation>suivants ou précédents</translation>
    </message>
    <message>
      <source>how many characters</source>
      <translation>combien de caractères</translation>
    </message>
    <message>
      <source>characters</source>
      <translation>caractères</translation>
    </message>
    <message>
      <source>Remove:</source>
      <translation>Supprimer :</translation>
    </message>
    <message>
      <source>This action operates on individual characters not on character strings. Use the actions in the "Text" category to perform operations on character sequences.</source>
      <translation>Cette action agit sur des caractères isolés et non sur des chaînes de caractères. Utilisez les actions de la catégorie « Texte » pour agir sur des suites de caractères.</translation>
    </message>
    <message>
      <source>Remove all these characters:</source>
      <translation>Supprimer tous ces caractères :</translation>
    </message>
    <message>
      <source>Remove all these characters</source>
      <translation>Supprimer tous ces caractères</translation>
    </message>
    <message>
      <source>Remove all these characters %1</source>
      <translation>Supprimer tous ces caractères %1</translation>
    </message>
    <message>
      <source>Chan&amp;ge:</source>
      <translation>Mod&amp;ifier :</translation>
    </message>
    <message>
      <source>Entire file name</source>
      <translation>Nom de fichier entier</translation>
    </message>
    <message>
      <source>File name only</source>
      <translation>Nom de fichier seul</translation>
    </message>
    <message>
      <source>File extension only (including separator)</source>
      <translation>Extension seule (avec le séparateur)</translation>
    </message>
    <message>
      <source>File extension only (excluding separator)</source>
      <translation>Extension seule (sans le séparateur)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Aide</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Informations</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Ouvrir</translation>
    </message>
    <message>
      <source>All supported files (*.txt *.csv);;Text Files (*.txt);;Csv Files (*.csv)</source>
      <translation>Tous les fichiers pris en charge (*.txt *.csv);;Fichiers texte (*.txt);;Fichiers CSV (*.csv)</translation>
    </message>
    <message>
      <source>Browse ...</source>
      <translation>Parcourir...</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>Erreur</translation>
    </message>
    <message>
      <source>From File:</source>
      <translation>Depuis le fichier :</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Effacer</translation>
    </message>
    <message>
      <source>Reload</source>
      <translation>Recharger</translation>
    </message>
    <message>
      <source>%1 of %2 items match the list</source>
      <translation>%1 éléments sur %2 correspondent à la liste</translation>
    </message>
    <message>
      <source>no list file is set; set "%1"</source>
      <translation>aucun fichier de liste défini ; renseignez « %1 »</translation>
    </message>
    <message>
      <source>%1: the folder cannot be created</source>
      <translation>%1 : impossible de créer le dossier</translation>
    </message>
    <message>
      <source>Word Limits:</source>
      <translation>Limites des mots :</translation>
    </message>
    <message>
      <source>Only spaces delimit words</source>
      <translation>Seuls les espaces délimitent les mots</translation>
    </message>
    <message>
      <source>All non-letter characters delimit words</source>
      <translation>Tous les caractères autres que des lettres délimitent les mots</translation>
    </message>
    <message>
      <source>All punctuation signs and spaces delimit words</source>
      <translation>Tous les signes de ponctuation et les espaces délimitent les mots</translation>
    </message>
    <message>
      <source>Force letters to lowercase where appropriate</source>
      <translation>Forcer les minuscules si nécessaire</translation>
    </message>
    <message>
      <source>Bytes that are not UTF-8 are in:</source>
      <translation>Encodage des octets non UTF-8 :</translation>
    </message>
    <message>
      <source>Unicode normalisation:</source>
      <translation>Normalisation Unicode :</translation>
    </message>
    <message>
      <source>none</source>
      <translation>aucune</translation>
    </message>
    <message>
      <source>Names that are valid UTF-8 keep their characters; the normalisation applies to every name.</source>
      <translation>Les noms en UTF-8 valide gardent leurs caractères ; la normalisation s'applique à tous les noms.</translation>
    </message>
    <message>
      <source>Not %1</source>
      <translation>Pas en %1</translation>
    </message>
    <message>
      <source>Replace these characters:</source>
      <translation>Remplacer ces caractères :</translation>
    </message>
    <message>
      <source>Replace these characters</source>
      <translation>Remplacer ces caractères</translation>
    </message>
    <message>
      <source>Replace these characters %1</source>
      <translation>Remplacer ces caractères %1</translation>
    </message>
    <message>
      <source>With</source>
      <translation>Par</translation>
    </message>
    <message>
      <source>With %1</source>
      <translation>Par %1</translation>
    </message>
    <message>
      <source>By name and sequence number (from A to Z)</source>
      <translation>Par nom et numéro de séquence (de A à Z)</translation>
    </message>
    <message>
      <source>By name and sequence number (from Z to A)</source>
      <translation>Par nom et numéro de séquence (de Z à A)</translation>
    </message>
    <message>
      <source>By Name (from A to Z)</source>
      <translation>Par nom (de A à Z)</translation>
    </message>
    <message>
      <source>By Name (from Z to A)</source>
      <translation>Par nom (de Z à A)</translation>
    </message>
    <message>
      <source>By Modification Date (from older to newer)</source>
      <translation>Par date de modification (du plus ancien au plus récent)</translation>
    </message>
    <message>
      <source>By Modification Date (from newer to older)</source>
      <translation>Par date de modification (du plus récent au plus ancien)</translation>
    </message>
    <message>
      <source>By Creation Date (from older to newer)</source>
      <translation>Par date de création (du plus ancien au plus récent)</translation>
    </message>
    <message>
      <source>By Creation Date (from newer to older)</source>
      <translation>Par date de création (du plus récent au plus ancien)</translation>
    </message>
    <message>
      <source>By Picture Taken Date (from older to newer)</source>
      <translation>Par date de prise de vue (du plus ancien au plus récent)</translation>
    </message>
    <message>
      <source>By Picture Taken Date (from newer to older)</source>
      <translation>Par date de prise de vue (du plus récent au plus ancien)</translation>
    </message>
    <message>
      <source>By Random Order</source>
      <translation>Par ordre aléatoire</translation>
    </message>
    <message>
      <source>By Folder Order</source>
      <translation>Par ordre du dossier</translation>
    </message>
    <message>
      <source>Prefix:</source>
      <translation>Préfixe :</translation>
    </message>
    <message>
      <source>Calculations:</source>
      <translation>Calculs :</translation>
    </message>
    <message>
      <source>Add</source>
      <translation>Ajouter</translation>
    </message>
    <message>
      <source>Subtract</source>
      <translation>Soustraire</translation>
    </message>
    <message>
      <source>to existing number</source>
      <translation>au nombre existant</translation>
    </message>
    <message>
      <source>Suffix:</source>
      <translation>Suffixe :</translation>
    </message>
    <message>
      <source>Use uppercase characters</source>
      <translation>Utiliser des majuscules</translation>
    </message>
    <message>
      <source>Order:</source>
      <translation>Ordre :</translation>
    </message>
    <message>
      <source>Sort each subfolder separately</source>
      <translation>Trier chaque sous-dossier séparément</translation>
    </message>
    <message>
      <source>Start with:</source>
      <translation>Commencer à :</translation>
    </message>
    <message>
      <source>Step value:</source>
      <translation>Incrément :</translation>
    </message>
    <message>
      <source>letters minimum</source>
      <translation>lettres au minimum</translation>
    </message>
    <message>
      <source>digits minimum</source>
      <translation>chiffres au minimum</translation>
    </message>
    <message>
      <source>Padding:</source>
      <translation>Remplissage :</translation>
    </message>
    <message>
      <source>no date</source>
      <translation>pas de date</translation>
    </message>
    <message>
      <source>File name too long</source>
      <translation>Nom de fichier trop long</translation>
    </message>
    <message>
      <source>The new file name is too long.</source>
      <translation>Le nouveau nom de fichier est trop long.</translation>
    </message>
    <message>
      <source>Please edit the name below so that it conforms to the limit imposed by the file system.</source>
      <translation>Veuillez modifier le nom ci-dessous pour respecter la limite imposée par le système de fichiers.</translation>
    </message>
    <message>
      <source>Leave:</source>
      <translation>Conserver :</translation>
    </message>
    <message>
      <source>Truncate the file names to MS DOS format with 8 characters before the dot and 3 characters after the dot.</source>
      <translation>Tronque les noms de fichiers au format MS-DOS : 8 caractères avant le point et 3 caractères après le point.</translation>
    </message>
    <message>
      <source>Undo Last Renames</source>
      <translation>Annuler les derniers renommages</translation>
    </message>
    <message>
      <source>Choose the run to take back:</source>
      <translation>Choisissez le lot à annuler :</translation>
    </message>
    <message>
      <source>When</source>
      <translation>Date</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Dossier</translation>
    </message>
    <message>
      <source>State</source>
      <translation>État</translation>
    </message>
    <message>
      <source>(cannot be read)</source>
      <translation>(illisible)</translation>
    </message>
    <message>
      <source>interrupted</source>
      <translation>interrompu</translation>
    </message>
    <message>
      <source>Undo</source>
      <translation>Annuler les renommages</translation>
    </message>
    <message>
      <source>Use Creation Date</source>
      <translation>Utiliser la date de création</translation>
    </message>
    <message>
      <source>Use Modification Date</source>
      <translation>Utiliser la date de modification</translation>
    </message>
    <message>
      <source>Use Last Access Date</source>
      <translation>Utiliser la date du dernier accès</translation>
    </message>
    <message>
      <source>Use Picture Taken Date</source>
      <translation>Utiliser la date de prise de vue</translation>
    </message>
    <message>
      <source>Use Today</source>
      <translation>Utiliser la date du jour</translation>
    </message>
    <message>
      <source>Rename without the possibility to undo?</source>
      <translation>Renommer sans possibilité d'annulation ?</translation>
    </message>
    <message>
      <source>The undo journal cannot be written: %1</source>
      <translation>Impossible d'écrire le journal d'annulation : %1</translation>
    </message>
    <message>
      <source>exiftool was not found, so dates and tags of pictures and music cannot be read. Install it (Debian: libimage-exiftool-perl) or put it beside Nmr.</source>
      <translation>exiftool est introuvable : les dates et les balises des images et de la musique ne peuvent pas être lues. Installez-le (Debian : libimage-exiftool-perl) ou placez-le à côté de Nmr.</translation>
    </message>
    <message>
      <source>exiftool gave no answer for 10 seconds three times, so dates and tags of pictures and music are not read for the rest of this run.</source>
      <translation>exiftool n'a pas répondu pendant 10 secondes à trois reprises : les dates et les balises des images et de la musique ne seront plus lues jusqu'à la fin de ce lot.</translation>
    </message>
    <message>
      <source>type not read</source>
      <translation>type non lu</translation>
    </message>
    <message>
      <source>exiftool not found</source>
      <translation>exiftool introuvable</translation>
    </message>
    <message>
      <source>exiftool gave no answer</source>
      <translation>exiftool n'a pas répondu</translation>
    </message>
    <message>
      <source>Current name</source>
      <translation>Nom actuel</translation>
    </message>
    <message>
      <source>Change to</source>
      <translation>Renommer en</translation>
    </message>
    <message>
      <source>No browser opened the help page. Open this file in a browser to read it:
%1</source>
      <translation>Aucun navigateur n'a ouvert la page d'aide. Ouvrez ce fichier dans un navigateur pour la lire :
%1</translation>
    </message>
    <message>
      <source>The order of the rows; a click on a column's title orders by it, a second click reverses</source>
      <translation>Ordre des lignes ; un clic sur le titre d'une colonne trie selon celle-ci, un second clic inverse l'ordre</translation>
    </message>
    <message>
      <source>List order: as the action numbers</source>
      <translation>Ordre de la liste : selon la numérotation de l'action</translation>
    </message>
    <message>
      <source>List order: by current name</source>
      <translation>Ordre de la liste : par nom actuel</translation>
    </message>
    <message>
      <source>List order: by new name</source>
      <translation>Ordre de la liste : par nouveau nom</translation>
    </message>
    <message>
      <source>List order: by folder</source>
      <translation>Ordre de la liste : par dossier</translation>
    </message>
    <message>
      <source>List order: by %1</source>
      <translation>Ordre de la liste : par %1</translation>
    </message>
    <message>
      <source>%1, reversed</source>
      <translation>%1, inversé</translation>
    </message>
    <message>
      <source>The folder holding it changed since it was listed; nothing was moved there.</source>
      <translation>Le dossier qui le contient a changé depuis son ajout à la liste ; rien n'y a été déplacé.</translation>
    </message>
    <message>
      <source>Cannot access</source>
      <translation>Accès impossible</translation>
    </message>
    <message>
      <source>The file cannot be accessed.</source>
      <translation>Impossible d'accéder au fichier.</translation>
    </message>
    <message>
      <source>This name is not valid UTF-8 (bytes shown as \xNN)</source>
      <translation>Ce nom n'est pas en UTF-8 valide (octets affichés sous la forme \xNN)</translation>
    </message>
    <message>
      <source>Too many or too few columns in the file, expected two columns, one for the old and one for the new file.</source>
      <translation>Nombre de colonnes incorrect dans le fichier : deux colonnes sont attendues, une pour l'ancien nom et une pour le nouveau.</translation>
    </message>
    <message>
      <source>%1 entries loaded.</source>
      <translation>%1 entrées chargées.</translation>
    </message>
    <message>
      <source>Nothing loaded.</source>
      <translation>Rien n'a été chargé.</translation>
    </message>
    <message>
      <source>The file is larger than 64 MiB; a list of names is not read from a file this large.</source>
      <translation>Le fichier dépasse 64 Mio ; aucune liste de noms n'est lue depuis un fichier aussi volumineux.</translation>
    </message>
    <message>
      <source>The file is not UTF-8 text; no names were read from it.</source>
      <translation>Le fichier n'est pas du texte UTF-8 ; aucun nom n'y a été lu.</translation>
    </message>
    <message>
      <source>Text</source>
      <translation>Texte</translation>
    </message>
    <message>
      <source>Characters</source>
      <translation>Caractères</translation>
    </message>
    <message>
      <source>Conversions</source>
      <translation>Conversions</translation>
    </message>
    <message>
      <source>Truncation</source>
      <translation>Troncature</translation>
    </message>
    <message>
      <source>Sequence Numbers</source>
      <translation>Numéros de séquence</translation>
    </message>
    <message>
      <source>Date &amp; Time</source>
      <translation>Date et heure</translation>
    </message>
    <message>
      <source>Alphabetical Sequences</source>
      <translation>Séquences alphabétiques</translation>
    </message>
    <message>
      <source>MP3/AAC Music</source>
      <translation>Musique MP3/AAC</translation>
    </message>
    <message>
      <source>Advanced &amp; Special</source>
      <translation>Avancé et spécial</translation>
    </message>
    <message>
      <source>Tags</source>
      <translation>Balises</translation>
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
      <translation>HH MM (format 24 h)</translation>
    </message>
    <message>
      <source>HH MM SS (24 hour clock)</source>
      <translation>HH MM SS (format 24 h)</translation>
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
      <translation>HH-MM (format 24 h)</translation>
    </message>
    <message>
      <source>HH-MM-SS (24 hour clock)</source>
      <translation>HH-MM-SS (format 24 h)</translation>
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
      <translation>Image</translation>
    </message>
    <message>
      <source>image width</source>
      <translation>largeur de l'image</translation>
    </message>
    <message>
      <source>image height</source>
      <translation>hauteur de l'image</translation>
    </message>
    <message>
      <source>image bit depth</source>
      <translation>profondeur de bits de l'image</translation>
    </message>
    <message>
      <source>image color mode</source>
      <translation>mode colorimétrique de l'image</translation>
    </message>
    <message>
      <source>gps - latitude</source>
      <translation>gps - latitude</translation>
    </message>
    <message>
      <source>gps - longitude</source>
      <translation>gps - longitude</translation>
    </message>
    <message>
      <source>any tag by its name (replace NAME)</source>
      <translation>toute balise par son nom (remplacer NAME)</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Appareil photo</translation>
    </message>
    <message>
      <source>camera - aperture</source>
      <translation>appareil - ouverture</translation>
    </message>
    <message>
      <source>camera - shutter speed</source>
      <translation>appareil - vitesse d'obturation</translation>
    </message>
    <message>
      <source>camera - exposure time</source>
      <translation>appareil - temps d'exposition</translation>
    </message>
    <message>
      <source>camera - iso</source>
      <translation>appareil - iso</translation>
    </message>
    <message>
      <source>camera - make</source>
      <translation>appareil - marque</translation>
    </message>
    <message>
      <source>camera - model</source>
      <translation>appareil - modèle</translation>
    </message>
    <message>
      <source>camera - lens</source>
      <translation>appareil - objectif</translation>
    </message>
    <message>
      <source>camera - lens model</source>
      <translation>appareil - modèle d'objectif</translation>
    </message>
    <message>
      <source>camera - color components (number)</source>
      <translation>appareil - composantes de couleur (nombre)</translation>
    </message>
    <message>
      <source>camera - color space</source>
      <translation>appareil - espace colorimétrique</translation>
    </message>
    <message>
      <source>exif - image width</source>
      <translation>exif - largeur de l'image</translation>
    </message>
    <message>
      <source>exif - image height</source>
      <translation>exif - hauteur de l'image</translation>
    </message>
    <message>
      <source>camera - focus mode</source>
      <translation>appareil - mode de mise au point</translation>
    </message>
    <message>
      <source>camera - shutter count</source>
      <translation>appareil - nombre de déclenchements</translation>
    </message>
    <message>
      <source>camera - focal length</source>
      <translation>appareil - focale</translation>
    </message>
    <message>
      <source>camera - f number</source>
      <translation>appareil - nombre f</translation>
    </message>
    <message>
      <source>Shooting Date</source>
      <translation>Date de prise de vue</translation>
    </message>
    <message>
      <source>shooting date - day of the month</source>
      <translation>prise de vue - jour du mois</translation>
    </message>
    <message>
      <source>shooting date - day of the month (zero padded)</source>
      <translation>prise de vue - jour du mois (avec zéro initial)</translation>
    </message>
    <message>
      <source>shooting date - month of the year</source>
      <translation>prise de vue - mois de l'année</translation>
    </message>
    <message>
      <source>shooting date - month of the year (zero padded)</source>
      <translation>prise de vue - mois de l'année (avec zéro initial)</translation>
    </message>
    <message>
      <source>shooting date - 2 digit year</source>
      <translation>prise de vue - année sur 2 chiffres</translation>
    </message>
    <message>
      <source>shooting date - 4 digit year</source>
      <translation>prise de vue - année sur 4 chiffres</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (24 hour clock)</source>
      <translation>prise de vue - heure (format 24 h)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (24 hour clock, zero padded)</source>
      <translation>prise de vue - heure (format 24 h, avec zéro initial)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (12 hour clock)</source>
      <translation>prise de vue - heure (format 12 h)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (12 hour clock, zero padded)</source>
      <translation>prise de vue - heure (format 12 h, avec zéro initial)</translation>
    </message>
    <message>
      <source>shooting date - minute of the hour</source>
      <translation>prise de vue - minute</translation>
    </message>
    <message>
      <source>shooting date - minute of the hour (zero padded)</source>
      <translation>prise de vue - minute (avec zéro initial)</translation>
    </message>
    <message>
      <source>shooting date - second of the minute</source>
      <translation>prise de vue - seconde</translation>
    </message>
    <message>
      <source>shooting date - second of the minute (zero padded)</source>
      <translation>prise de vue - seconde (avec zéro initial)</translation>
    </message>
    <message>
      <source>shooting date - am/pm</source>
      <translation>prise de vue - am/pm</translation>
    </message>
    <message>
      <source>shooting date - AM/PM</source>
      <translation>prise de vue - AM/PM</translation>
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
      <translation>Artiste et morceau</translation>
    </message>
    <message>
      <source>artist</source>
      <translation>artiste</translation>
    </message>
    <message>
      <source>artist in upper case</source>
      <translation>artiste en majuscules</translation>
    </message>
    <message>
      <source>artist in lower case</source>
      <translation>artiste en minuscules</translation>
    </message>
    <message>
      <source>artist, Each Word Capitalized</source>
      <translation>artiste, Chaque Mot Avec Majuscule</translation>
    </message>
    <message>
      <source>artist, sentence case</source>
      <translation>artiste, casse de phrase</translation>
    </message>
    <message>
      <source>album artist</source>
      <translation>artiste de l'album</translation>
    </message>
    <message>
      <source>composer</source>
      <translation>compositeur</translation>
    </message>
    <message>
      <source>song title</source>
      <translation>titre du morceau</translation>
    </message>
    <message>
      <source>song title in upper case</source>
      <translation>titre du morceau en majuscules</translation>
    </message>
    <message>
      <source>song title in lower case</source>
      <translation>titre du morceau en minuscules</translation>
    </message>
    <message>
      <source>song title, Each Word Capitalized</source>
      <translation>titre du morceau, Chaque Mot Avec Majuscule</translation>
    </message>
    <message>
      <source>song title, sentence case</source>
      <translation>titre du morceau, casse de phrase</translation>
    </message>
    <message>
      <source>genre</source>
      <translation>genre</translation>
    </message>
    <message>
      <source>year</source>
      <translation>année</translation>
    </message>
    <message>
      <source>Album &amp; Track</source>
      <translation>Album et piste</translation>
    </message>
    <message>
      <source>album</source>
      <translation>album</translation>
    </message>
    <message>
      <source>album in upper case</source>
      <translation>album en majuscules</translation>
    </message>
    <message>
      <source>album in lower case</source>
      <translation>album en minuscules</translation>
    </message>
    <message>
      <source>album, Each Word Capitalized</source>
      <translation>album, Chaque Mot Avec Majuscule</translation>
    </message>
    <message>
      <source>album, sentence case</source>
      <translation>album, casse de phrase</translation>
    </message>
    <message>
      <source>track number</source>
      <translation>numéro de piste</translation>
    </message>
    <message>
      <source>track number, two digits</source>
      <translation>numéro de piste, deux chiffres</translation>
    </message>
    <message>
      <source>tracks on the album</source>
      <translation>pistes de l'album</translation>
    </message>
    <message>
      <source>tracks on the album, two digits</source>
      <translation>pistes de l'album, deux chiffres</translation>
    </message>
    <message>
      <source>disc number</source>
      <translation>numéro de disque</translation>
    </message>
    <message>
      <source>disc number, two digits</source>
      <translation>numéro de disque, deux chiffres</translation>
    </message>
    <message>
      <source>disc number (the same)</source>
      <translation>numéro de disque (identique)</translation>
    </message>
    <message>
      <source>discs of the album</source>
      <translation>disques de l'album</translation>
    </message>
    <message>
      <source>discs of the album, two digits</source>
      <translation>disques de l'album, deux chiffres</translation>
    </message>
    <message>
      <source>Convert to lowercase</source>
      <translation>Convertir en minuscules</translation>
    </message>
    <message>
      <source>Convert to uppercase</source>
      <translation>Convertir en majuscules</translation>
    </message>
    <message>
      <source>Add text to end</source>
      <translation>Ajouter du texte à la fin</translation>
    </message>
    <message>
      <source>Remove text</source>
      <translation>Supprimer du texte</translation>
    </message>
    <message>
      <source>Truncate</source>
      <translation>Tronquer</translation>
    </message>
    <message>
      <source>Add text to beginning</source>
      <translation>Ajouter du texte au début</translation>
    </message>
    <message>
      <source>Remove vowels</source>
      <translation>Supprimer les voyelles</translation>
    </message>
    <message>
      <source>Remove text from end</source>
      <translation>Supprimer du texte à la fin</translation>
    </message>
    <message>
      <source>Remove text from beginning</source>
      <translation>Supprimer du texte au début</translation>
    </message>
    <message>
      <source>Complete rename</source>
      <translation>Renommage complet</translation>
    </message>
    <message>
      <source>Replace text at end</source>
      <translation>Remplacer du texte à la fin</translation>
    </message>
    <message>
      <source>Replace text at beginning</source>
      <translation>Remplacer du texte au début</translation>
    </message>
    <message>
      <source>Add sequence number at beginning</source>
      <translation>Ajouter un numéro de séquence au début</translation>
    </message>
    <message>
      <source>Add sequence number to end</source>
      <translation>Ajouter un numéro de séquence à la fin</translation>
    </message>
    <message>
      <source>Produce sequence number list</source>
      <translation>Produire une liste de numéros de séquence</translation>
    </message>
    <message>
      <source>Manually rename</source>
      <translation>Renommer manuellement</translation>
    </message>
    <message>
      <source>Make Proper Case</source>
      <translation>Majuscule à chaque mot</translation>
    </message>
    <message>
      <source>Replace text</source>
      <translation>Remplacer du texte</translation>
    </message>
    <message>
      <source>Add/ subtract from existing sequence numbers</source>
      <translation>Ajouter/soustraire aux numéros de séquence existants</translation>
    </message>
    <message>
      <source>Replace specific characters</source>
      <translation>Remplacer des caractères spécifiques</translation>
    </message>
    <message>
      <source>Rename to date/time</source>
      <translation>Renommer en date/heure</translation>
    </message>
    <message>
      <source>Add date/time to beginning</source>
      <translation>Ajouter la date/heure au début</translation>
    </message>
    <message>
      <source>Add date/time to end</source>
      <translation>Ajouter la date/heure à la fin</translation>
    </message>
    <message>
      <source>Produce alphabetical sequence list</source>
      <translation>Produire une liste de séquences alphabétiques</translation>
    </message>
    <message>
      <source>Change existing sequence numbers</source>
      <translation>Modifier les numéros de séquence existants</translation>
    </message>
    <message>
      <source>Insert text</source>
      <translation>Insérer du texte</translation>
    </message>
    <message>
      <source>Convert to title case</source>
      <translation>Convertir en casse de titre</translation>
    </message>
    <message>
      <source>Add folder name to beginning</source>
      <translation>Ajouter le nom du dossier au début</translation>
    </message>
    <message>
      <source>Add alphabetical sequence at beginning</source>
      <translation>Ajouter une séquence alphabétique au début</translation>
    </message>
    <message>
      <source>Convert to sentence case</source>
      <translation>Convertir en casse de phrase</translation>
    </message>
    <message>
      <source>Add alphabetical sequence to end</source>
      <translation>Ajouter une séquence alphabétique à la fin</translation>
    </message>
    <message>
      <source>Insert sequence number</source>
      <translation>Insérer un numéro de séquence</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>Inverser</translation>
    </message>
    <message>
      <source>Swap words</source>
      <translation>Permuter les mots</translation>
    </message>
    <message>
      <source>Replace using regular expressions</source>
      <translation>Remplacer avec des expressions régulières</translation>
    </message>
    <message>
      <source>Add folder name to end</source>
      <translation>Ajouter le nom du dossier à la fin</translation>
    </message>
    <message>
      <source>Expand camel case</source>
      <translation>Séparer les mots en casse chameau</translation>
    </message>
    <message>
      <source>Rename from file list</source>
      <translation>Renommer depuis une liste de fichiers</translation>
    </message>
    <message>
      <source>Rename music files using MP3/AAC tags</source>
      <translation>Renommer les fichiers musicaux d'après les balises MP3/AAC</translation>
    </message>
    <message>
      <source>Add MP3/AAC tags to beginning</source>
      <translation>Ajouter des balises MP3/AAC au début</translation>
    </message>
    <message>
      <source>Add MP3/AAC tags to end</source>
      <translation>Ajouter des balises MP3/AAC à la fin</translation>
    </message>
    <message>
      <source>Remove specific characters</source>
      <translation>Supprimer des caractères spécifiques</translation>
    </message>
    <message>
      <source>Truncate to DOS 8.3 format</source>
      <translation>Tronquer au format DOS 8.3</translation>
    </message>
    <message>
      <source>Add Tags to beginning</source>
      <translation>Ajouter des balises au début</translation>
    </message>
    <message>
      <source>Add Tags to end</source>
      <translation>Ajouter des balises à la fin</translation>
    </message>
    <message>
      <source>Repair name encoding</source>
      <translation>Réparer l'encodage des noms</translation>
    </message>
    <message>
      <source>Options...</source>
      <translation>Options...</translation>
    </message>
    <message>
      <source>Advanced Options</source>
      <translation>Options avancées</translation>
    </message>
    <message>
      <source>Add File</source>
      <translation>Ajouter un fichier</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>Retirer</translation>
    </message>
    <message>
      <source>Remove File/ Folder</source>
      <translation>Retirer le fichier/dossier</translation>
    </message>
    <message>
      <source>Remove All</source>
      <translation>Tout retirer</translation>
    </message>
    <message>
      <source>Menu (Alt+M, F10)</source>
      <translation>Menu (Alt+M, F10)</translation>
    </message>
    <message>
      <source>%1 is not a placeholder</source>
      <translation>%1 n'est pas un marqueur</translation>
    </message>
    <message>
      <source>Cannot write the undo journal</source>
      <translation>Impossible d'écrire le journal d'annulation</translation>
    </message>
    <message>
      <source>Renaming stopped before its next move; what was renamed so far can be taken back with Undo Last Renames.</source>
      <translation>Le renommage s'est arrêté avant l'opération suivante ; ce qui a déjà été renommé peut être annulé avec « Annuler les derniers renommages ».</translation>
    </message>
    <message>
      <source>The file cannot be renamed.</source>
      <translation>Impossible de renommer le fichier.</translation>
    </message>
    <message>
      <source>%1 renamed, %2 skipped.</source>
      <translation>%1 renommé(s), %2 ignoré(s).</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>Enregistrer sous</translation>
    </message>
    <message>
      <source>Text (*.txt)</source>
      <translation>Texte (*.txt)</translation>
    </message>
    <message>
      <source>Droplet (*.dpt)</source>
      <translation>Droplet (*.dpt)</translation>
    </message>
    <message>
      <source>Select Font</source>
      <translation>Choisir la police</translation>
    </message>
    <message>
      <source>from the beginning</source>
      <translation>depuis le début</translation>
    </message>
    <message>
      <source>from the end</source>
      <translation>depuis la fin</translation>
    </message>
    <message>
      <source>1st</source>
      <translation>1re</translation>
    </message>
    <message>
      <source>2nd</source>
      <translation>2e</translation>
    </message>
    <message>
      <source>3rd</source>
      <translation>3e</translation>
    </message>
    <message>
      <source>4th</source>
      <translation>4e</translation>
    </message>
    <message>
      <source>5th</source>
      <translation>5e</translation>
    </message>
    <message>
      <source>6th</source>
      <translation>6e</translation>
    </message>
    <message>
      <source>last</source>
      <translation>dernière</translation>
    </message>
    <message>
      <source>2nd to last</source>
      <translation>avant-dernière</translation>
    </message>
    <message>
      <source>3rd to last</source>
      <translation>3e depuis la fin</translation>
    </message>
    <message>
      <source>4th to last</source>
      <translation>4e depuis la fin</translation>
    </message>
    <message>
      <source>5th to last</source>
      <translation>5e depuis la fin</translation>
    </message>
    <message>
      <source>6th to last</source>
      <translation>6e depuis la fin</translation>
    </message>
    <message>
      <source>Select &amp;Font...</source>
      <translation>Choisir la &amp;police...</translation>
    </message>
    <message>
      <source>&amp;Undo Last Renames</source>
      <translation>&amp;Annuler les derniers renommages</translation>
    </message>
    <message>
      <source>&amp;About Nomora...</source>
      <translation>À pr&amp;opos de Nomora...</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>Menu</translation>
    </message>
    <message>
      <source>Process:</source>
      <translation>Traiter :</translation>
    </message>
    <message>
      <source>&amp;Files</source>
      <translation>&amp;Fichiers</translation>
    </message>
    <message>
      <source>Fol&amp;ders</source>
      <translation>&amp;Dossiers</translation>
    </message>
    <message>
      <source>Su&amp;bfolders and their contents</source>
      <translation>&amp;Sous-dossiers et leur contenu</translation>
    </message>
    <message>
      <source>&amp;Create Droplet...</source>
      <translation>&amp;Créer un droplet...</translation>
    </message>
    <message>
      <source>Sa&amp;ve File List...</source>
      <translation>Enregistrer la lis&amp;te des fichiers...</translation>
    </message>
    <message>
      <source>Show Mu&amp;lti-Step Interface</source>
      <translation>Afficher l'i&amp;nterface multi-étapes</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Enregistrer</translation>
    </message>
    <message>
      <source>Hide Mu&amp;lti-Step Interface</source>
      <translation>Masquer l'i&amp;nterface multi-étapes</translation>
    </message>
    <message>
      <source>Some files could not be added.
You cannot add files that are parent folders of files that are already in the list.
This would compromise the "Process Subfolders" feature.</source>
      <translation>Certains fichiers n'ont pas pu être ajoutés.
Vous ne pouvez pas ajouter les dossiers parents de fichiers déjà présents dans la liste.
Cela compromettrait la fonction « Traiter les sous-dossiers ».</translation>
    </message>
    <message>
      <source>The droplet uses the action "%1", which this version of Nomora does not have. Nothing was renamed.</source>
      <translation>Le droplet utilise l'action « %1 », absente de cette version de Nomora. Rien n'a été renommé.</translation>
    </message>
    <message>
      <source>This version of Nomora does not have the action "%1". Its settings are kept as they are and it takes no part in the renaming.</source>
      <translation>Cette version de Nomora ne dispose pas de l'action « %1 ». Ses paramètres sont conservés tels quels et elle ne participe pas au renommage.</translation>
    </message>
  </context>
</TS>
