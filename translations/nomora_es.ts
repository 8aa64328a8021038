<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
  <context>
    <name>Nomora</name>
    <message>
      <source>Category</source>
      <translation>Categoría</translation>
    </message>
    <message>
      <source>Action</source>
      <translation>Acción</translation>
    </message>
    <message>
      <source>The action "%1" is not available in this version of Nomora. Its settings are kept as they are.</source>
      <translation>La acción «%1» no está disponible en esta versión de Nomora. Su configuración se conserva tal cual.</translation>
    </message>
    <message>
      <source>no picture date</source>
      <translation>sin fecha de la foto</translation>
    </message>
    <message>
      <source>Insert text:</source>
      <translation>Insertar texto:</translation>
    </message>
    <message>
      <source>At:</source>
      <translation>En:</translation>
    </message>
    <message>
      <source>position number</source>
      <translation>número de posición</translation>
    </message>
    <message>
      <source>at an occurence</source>
      <translation>en una aparición</translation>
    </message>
    <message>
      <source>counted</source>
      <translation>contada</translation>
    </message>
    <message>
      <source>before the</source>
      <translation>antes de la</translation>
    </message>
    <message>
      <source>after the</source>
      <translation>después de la</translation>
    </message>
    <message>
      <source>before or after</source>
      <translation>antes o después</translation>
    </message>
    <message>
      <source>which occurence</source>
      <translation>qué aparición</translation>
    </message>
    <message>
      <source>occurence of</source>
      <translation>aparición de</translation>
    </message>
    <message>
      <source>Add:</source>
      <translation>Añadir:</translation>
    </message>
    <message>
      <source>Add a trailing space</source>
      <translation>Añadir un espacio al final</translation>
    </message>
    <message>
      <source>Add a leading space</source>
      <translation>Añadir un espacio al principio</translation>
    </message>
    <message>
      <source>Pattern:</source>
      <translation>Patrón:</translation>
    </message>
    <message>
      <source>Available Tags:</source>
      <translation>Etiquetas disponibles:</translation>
    </message>
    <message>
      <source>no %1</source>
      <translation>sin %1</translation>
    </message>
    <message>
      <source>New name:</source>
      <translation>Nombre nuevo:</translation>
    </message>
    <message>
      <source>This option simply renames a file to a predefined name. This is only interesting on conjunction with the droplet feature.</source>
      <translation>Esta opción simplemente renombra un archivo con un nombre predefinido. Solo tiene interés junto con la función de droplets.</translation>
    </message>
    <message>
      <source>Confirm</source>
      <translation>Confirmar</translation>
    </message>
    <message>
      <source>Please confirm that you want to rename this file.</source>
      <translation>Confirme que quiere renombrar este archivo.</translation>
    </message>
    <message>
      <source>Skip All</source>
      <translation>Omitir todo</translation>
    </message>
    <message>
      <source>Rename All</source>
      <translation>Renombrar todo</translation>
    </message>
    <message>
      <source>Skip</source>
      <translation>Omitir</translation>
    </message>
    <message>
      <source>Rename</source>
      <translation>Renombrar</translation>
    </message>
    <message>
      <source>Use:</source>
      <translation>Usar:</translation>
    </message>
    <message>
      <source>Date:</source>
      <translation>Fecha:</translation>
    </message>
    <message>
      <source>Separator:</source>
      <translation>Separador:</translation>
    </message>
    <message>
      <source>Time:</source>
      <translation>Hora:</translation>
    </message>
    <message>
      <source>File name:</source>
      <translation>Nombre de archivo:</translation>
    </message>
    <message>
      <source>OS error code:</source>
      <translation>Código de error del sistema:</translation>
    </message>
    <message>
      <source>About Droplets</source>
      <translation>Acerca de los droplets</translation>
    </message>
    <message>
      <source>In the following step you will be asked for a file name and location for the droplet you wish to create.</source>
      <translation>En el paso siguiente se le pedirá un nombre de archivo y una ubicación para el droplet que quiere crear.</translation>
    </message>
    <message>
      <source>A droplet is a small application onto which you can drag a number of files which will then be renamed automatically. The settings for the droplet you are about to create are the same as the current settings.</source>
      <translation>Un droplet es una pequeña aplicación sobre la que puede arrastrar varios archivos, que se renombrarán automáticamente. El droplet que va a crear tendrá la misma configuración que la actual.</translation>
    </message>
    <message>
      <source>Droplets can be used to automate frequent tasks, e.g.</source>
      <translation>Los droplets sirven para automatizar tareas frecuentes, p. ej.</translation>
    </message>
    <message>
      <source>Say you frequently need to rename a batch of ".html" files to ".htm"</source>
      <translation>Suponga que a menudo necesita renombrar un lote de archivos «.html» a «.htm»</translation>
    </message>
    <message>
      <source>All you need to do is make the appropriate selections in Nomora (ie. replace ".html" with ".htm" at the end of the file name), press the "Create Droplet..." button and create a new droplet (e.g. "Rename .html -&gt; .htm") on the desktop.</source>
      <translation>Basta con elegir las opciones adecuadas en Nomora (es decir, reemplazar «.html» por «.htm» al final del nombre de archivo), pulsar el botón «Crear droplet...» y crear un droplet nuevo (p. ej., «Renombrar .html -&gt; .htm») en el escritorio.</translation>
    </message>
    <message>
      <source>The next time you need to rename files in this manner simply drop them onto the droplet and they will be renamed automatically.</source>
      <translation>La próxima vez que necesite renombrar archivos de este modo, simplemente suéltelos sobre el droplet y se renombrarán automáticamente.</translation>
    </message>
    <message>
      <source>OK</source>
      <translation>Aceptar</translation>
    </message>
    <message>
      <source>Cancel</source>
      <translation>Cancelar</translation>
    </message>
    <message>
      <source>Duplicate file name</source>
      <translation>Nombre de archivo duplicado</translation>
    </message>
    <message>
      <source>A file of the same name already exists.</source>
      <translation>Ya existe un archivo con el mismo nombre.</translation>
    </message>
    <message>
      <source>A file with the same name already exists in this folder and you will need to rename this file to make it unique.</source>
      <translation>Ya existe un archivo con el mismo nombre en esta carpeta; debe renombrar este archivo para que su nombre sea único.</translation>
    </message>
    <message>
      <source>Add Number and Rename</source>
      <translation>Añadir número y renombrar</translation>
    </message>
    <message>
      <source>Replace:</source>
      <translation>Reemplazar:</translation>
    </message>
    <message>
      <source>Ignore case</source>
      <translation>Ignorar mayúsculas y minúsculas</translation>
    </message>
    <message>
      <source>With:</source>
      <translation>Por:</translation>
    </message>
    <message>
      <source>Replace all occurences</source>
      <translation>Reemplazar todas las apariciones</translation>
    </message>
    <message>
      <source>Replace 1st occurence</source>
      <translation>Reemplazar la 1.ª aparición</translation>
    </message>
    <message>
      <source>Replace 2nd occurence</source>
      <translation>Reemplazar la 2.ª aparición</translation>
    </message>
    <message>
      <source>Replace 3rd occurence</source>
      <translation>Reemplazar la 3.ª aparición</translation>
    </message>
    <message>
      <source>Replace 4th occurence</source>
      <translation>Reemplazar la 4.ª aparición</translation>
    </message>
    <message>
      <source>Replace 5th occurence</source>
      <translation>Reemplazar la 5.ª aparición</translation>
    </message>
    <message>
      <source>Replace last occurence</source>
      <translation>Reemplazar la última aparición</translation>
    </message>
    <message>
      <source>Replace 2nd to last occurence</source>
      <translation>Reemplazar la penúltima aparición</translation>
    </message>
    <message>
      <source>Replace 3rd to last occurence</source>
      <translation>Reemplazar la antepenúltima aparición</translation>
    </message>
    <message>
      <source>Replace 4th to last occurence</source>
      <translation>Reemplazar la 4.ª aparición por el final</translation>
    </message>
    <message>
      <source>Replace 5th to last occurence</source>
      <translation>Reemplazar la 5.ª aparición por el final</translation>
    </message>
    <message>
      <source>Which occurences</source>
      <translation>Qué apariciones</translation>
    </message>
    <message>
      <source>Bad file name</source>
      <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
      <source>The new name for the file is illegal.</source>
      <translation>El nombre nuevo del archivo no es válido.</translation>
    </message>
    <message>
      <source>The new name for the file is not acceptable for the file system and you will need to change it to make it acceptable.</source>
      <translation>El sistema de archivos no admite el nombre nuevo del archivo; debe cambiarlo para que sea admisible.</translation>
    </message>
    <message>
      <source>Some file will not be renamed as they do
not contain all the required information.</source>
      <translation>Algunos archivos no se renombrarán porque
no contienen toda la información necesaria.</translation>
    </message>
    <message>
      <source>A Nomora 5 will only change the names
of the files that contain all the information required
to process all the tags in the pattern you have
chosen.</source>
      <translation>Nomora 5 solo cambiará los nombres
de los archivos que contengan toda la información necesaria
para procesar todas las etiquetas del patrón que ha
elegido.</translation>
    </message>
    <message>
      <source>Files that do not contain any or only part of the
required information will be left entirely unchanged.</source>
      <translation>Los archivos que no contengan nada o solo parte de la
información necesaria se dejarán sin ningún cambio.</translation>
    </message>
    <message>
      <source>Do not show this message again</source>
      <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
      <source>Automatically quit after renaming</source>
      <translation>Salir automáticamente tras renombrar</translation>
    </message>
    <message>
      <source>Show confirmation dialog before renaming</source>
      <translation>Pedir confirmación antes de renombrar</translation>
    </message>
    <message>
      <source>Keep the renamed items in the list</source>
      <translation>Mantener en la lista los elementos renombrados</translation>
    </message>
    <message>
      <source>Old name:</source>
      <translation>Nombre anterior:</translation>
    </message>
    <message>
      <source>Computed:</source>
      <translation>Calculado:</translation>
    </message>
    <message>
      <source>Add Folder</source>
      <translation>Añadir carpeta</translation>
    </message>
    <message>
      <source>Drop files and folders here, or add them with the buttons below.</source>
      <translation>Suelte aquí archivos y carpetas, o añádalos con los botones de abajo.</translation>
    </message>
    <message>
      <source>Items</source>
      <translation>Elementos</translation>
    </message>
    <message>
      <source>Remove Files from List</source>
      <translation>Quitar archivos de la lista</translation>
    </message>
    <message>
      <source>De&amp;tach</source>
      <translation>&amp;Desacoplar</translation>
    </message>
    <message>
      <source>&amp;Perform Renames</source>
      <translation>&amp;Renombrar</translation>
    </message>
    <message>
      <source>1 name would clash</source>
      <translation>1 nombre coincidiría con otro</translation>
    </message>
    <message>
      <source>%1 names would clash</source>
      <translation>%1 nombres coincidirían con otros</translation>
    </message>
    <message>
      <source>&amp;Remove</source>
      <translation>&amp;Quitar</translation>
    </message>
    <message>
      <source>Alert</source>
      <translation>Aviso</translation>
    </message>
    <message>
      <source>Add Files to List...</source>
      <translation>Añadir archivos a la lista...</translation>
    </message>
    <message>
      <source>Add Files...</source>
      <translation>Añadir archivos...</translation>
    </message>
    <message>
      <source>Add Folder to List...</source>
      <translation>Añadir carpeta a la lista...</translation>
    </message>
    <message>
      <source>Add Folder...</source>
      <translation>Añadir carpeta...</translation>
    </message>
    <message>
      <source>Select:</source>
      <translation>Seleccionar:</translation>
    </message>
    <message>
      <source>This option simply brings up the rename dialog box for each of the selected items, letting you do a manual rename.</source>
      <translation>Esta opción simplemente abre el diálogo de renombrar para cada uno de los elementos seleccionados, para que los renombre manualmente.</translation>
    </message>
    <message>
      <source>Step</source>
      <translation>Paso</translation>
    </message>
    <message>
      <source>&amp;Up</source>
      <translation>S&amp;ubir</translation>
    </message>
    <message>
      <source>Do&amp;wn</source>
      <translation>&amp;Bajar</translation>
    </message>
    <message>
      <source>Add Step</source>
      <translation>Añadir paso</translation>
    </message>
    <message>
      <source>Remove Step</source>
      <translation>Quitar paso</translation>
    </message>
    <message>
      <source>Steps</source>
      <translation>Pasos</translation>
    </message>
    <message>
      <source>%1 (not available)</source>
      <translation>%1 (no disponible)</translation>
    </message>
    <message>
      <source>This action replaces the placeholder text enclosed in between the &lt; and &gt; symbols with the text from the MP3 or AAC tags in your music files.</source>
      <translation>Esta acción sustituye los marcadores encerrados entre los símbolos &lt; y &gt; por el texto de las etiquetas MP3 o AAC de sus archivos de música.</translation>
    </message>
    <message>
      <source>Placeholders and patterns</source>
      <translation>Marcadores y patrones</translation>
    </message>
    <message>
      <source>Select a pattern</source>
      <translation>Seleccione un patrón</translation>
    </message>
    <message>
      <source>Patterns:</source>
      <translation>Patrones:</translation>
    </message>
    <message>
      <source>Preferred Patt.:</source>
      <translation>Patrón preferido:</translation>
    </message>
    <message>
      <source>Fallback Patt.1:</source>
      <translation>Patrón altern. 1:</translation>
    </message>
    <message>
      <source>Fallback Patt.2:</source>
      <translation>Patrón altern. 2:</translation>
    </message>
    <message>
      <source>Fallback Patt.3:</source>
      <translation>Patrón altern. 3:</translation>
    </message>
    <message>
      <source>Fallback Patt.4:</source>
      <translation>Patrón altern. 4:</translation>
    </message>
    <message>
      <source>no pattern's tags all present</source>
      <translation>ningún patrón tiene todas sus etiquetas</translation>
    </message>
    <message>
      <source>no ID3 or QuickTime tags</source>
      <translation>sin etiquetas ID3 ni QuickTime</translation>
    </message>
    <message>
      <source>Options</source>
      <translation>Opciones</translation>
    </message>
    <message>
      <source>General</source>
      <translation>General</translation>
    </message>
    <message>
      <source>only spaces delimit words</source>
      <translation>solo los espacios separan palabras</translation>
    </message>
    <message>
      <source>all punctuation marks delimit words</source>
      <translation>todos los signos de puntuación separan palabras</translation>
    </message>
    <message>
      <source>all punctuation marks except ' delimit words</source>
      <translation>todos los signos de puntuación salvo ' separan palabras</translation>
    </message>
    <message>
      <source>Substitution:</source>
      <translation>Sustitución:</translation>
    </message>
    <message>
      <source>Starting From:</source>
      <translation>Desde:</translation>
    </message>
    <message>
      <source>the</source>
      <translation>la propia</translation>
    </message>
    <message>
      <source>starting from position number</source>
      <translation>desde el número de posición</translation>
    </message>
    <message>
      <source>starting position counted</source>
      <translation>posición inicial contada</translation>
    </message>
    <message>
      <source>starting from which occurence</source>
      <translation>desde qué aparición</translation>
    </message>
    <message>
      <source>To:</source>
      <translation>Hasta:</translation>
    </message>
    <message>
      <source>Remove the</source>
      <translation>Eliminar los</translation>
    </message>
    <message>
      <source>to position number</source>
      <translation>hasta el número de posición</translation>
    </message>
    <message>
      <source>end position counted</source>
      <translation>posición final contada</translation>
    </message>
    <message>
      <source>start of the</source>
      <translation>parte inicial de la</translation>
    </message>
    <message>
      <source>end of the</source>
      <translation>parte final de la</translation>
    </message>
    <message>
      <source>to the start or end</source>
      <translation>hasta el principio o el final</translation>
    </message>
    <message>
      <source>to which occurence</source>
      <translation>hasta qué aparición</translation>
    </message>
    <message>
      <source>next</source>
      <translation>siguientes</translation>
    </message>
    <message>
      <source>previous</source>
      <translation>anteriores</translation>
    </message>
    <message>
      <source>next or previous</source>
      <translation>siguientes o anteriores</translation>
    </message>
    <message>
      <source>how many characters</source>
      <translation>cuántos caracteres</translation>
    </message>
    <message>
      <source>characters</source>
      <translation>caracteres</translation>
    </message>
    <message>
      <source>Remove:</source>
      <translation>Eliminar:</translation>
    </message>
    <message>
      <source>This action operates on individual characters not on character strings. Use the actions in the "Text" category to perform operations on character sequences.</source>
      <translation>Esta acción trabaja con caracteres sueltos, no con cadenas de caracteres. Para operar con secuencias de caracteres, use las acciones de la categoría «Texto».</translation>
    </message>
    <message>
      <source>Remove all these characters:</source>
      <translation>Eliminar todos estos caracteres:</translation>
    </message>
    <message>
      <source>Remove all these characters</source>
      <translation>Eliminar todos estos caracteres</translation>
    </message>
    <message>
      <source>Remove all these characters %1</source>
      <translation>Eliminar todos estos caracteres %1</translation>
    </message>
    <message>
      <source>Chan&amp;ge:</source>
      <translation>&amp;Cambiar:</translation>
    </message>
    <message>
      <source>Entire file name</source>
      <translation>Nombre de archivo completo</translation>
    </message>
    <message>
      <source>File name only</source>
      <translation>Solo el nombre de archivo</translation>
    </message>
    <message>
      <source>File extension only (including separator)</source>
      <translation>Solo la extensión (con el separador)</translation>
    </message>
    <message>
      <source>File extension only (excluding separator)</source>
      <translation>Solo la extensión (sin el separador)</translation>
    </message>
    <message>
      <source>Help</source>
      <translation>Ayuda</translation>
    </message>
    <message>
      <source>Information</source>
      <translation>Información</translation>
    </message>
    <message>
      <source>Open</source>
      <translation>Abrir</translation>
    </message>
    <message>
      <source>All supported files (*.txt *.csv);;Text Files (*.txt);;Csv Files (*.csv)</source>
      <translation>Todos los archivos compatibles (*.txt *.csv);;Archivos de texto (*.txt);;Archivos CSV (*.csv)</translation>
    </message>
    <message>
      <source>Browse ...</source>
      <translation>Examinar...</translation>
    </message>
    <message>
      <source>Error</source>
      <translation>Error</translation>
    </message>
    <message>
      <source>From File:</source>
      <translation>Desde archivo:</translation>
    </message>
    <message>
      <source>Clear</source>
      <translation>Limpiar</translation>
    </message>
    <message>
      <source>Reload</source>
      <translation>Recargar</translation>
    </message>
    <message>
      <source>%1 of %2 items match the list</source>
      <translation>%1 de %2 elementos coinciden con la lista</translation>
    </message>
    <message>
      <source>no list file is set; set "%1"</source>
      <translation>no hay ningún archivo de lista; indíquelo en «%1»</translation>
    </message>
    <message>
      <source>%1: the folder cannot be created</source>
      <translation>%1: no se puede crear la carpeta</translation>
    </message>
    <message>
      <source>Word Limits:</source>
      <translation>Límites de palabra:</translation>
    </message>
    <message>
      <source>Only spaces delimit words</source>
      <translation>Solo los espacios separan palabras</translation>
    </message>
    <message>
      <source>All non-letter characters delimit words</source>
      <translation>Todos los caracteres que no son letras separan palabras</translation>
    </message>
    <message>
      <source>All punctuation signs and spaces delimit words</source>
      <translation>Todos los signos de puntuación y los espacios separan palabras</translation>
    </message>
    <message>
      <source>Force letters to lowercase where appropriate</source>
      <translation>Pasar letras a minúsculas donde proceda</translation>
    </message>
    <message>
      <source>Bytes that are not UTF-8 are in:</source>
      <translation>Los bytes que no son UTF-8 están en:</translation>
    </message>
    <message>
      <source>Unicode normalisation:</source>
      <translation>Normalización Unicode:</translation>
    </message>
    <message>
      <source>none</source>
      <translation>ninguna</translation>
    </message>
    <message>
      <source>Names that are valid UTF-8 keep their characters; the normalisation applies to every name.</source>
      <translation>Los nombres que son UTF-8 válido conservan sus caracteres; la normalización se aplica a todos los nombres.</translation>
    </message>
    <message>
      <source>Not %1</source>
      <translation>No es %1</translation>
    </message>
    <message>
      <source>Replace these characters:</source>
      <translation>Reemplazar estos caracteres:</translation>
    </message>
    <message>
      <source>Replace these characters</source>
      <translation>Reemplazar estos caracteres</translation>
    </message>
    <message>
      <source>Replace these characters %1</source>
      <translation>Reemplazar estos caracteres %1</translation>
    </message>
    <message>
      <source>With</source>
      <translation>Por</translation>
    </message>
    <message>
      <source>With %1</source>
      <translation>Por %1</translation>
    </message>
    <message>
      <source>By name and sequence number (from A to Z)</source>
      <translation>Por nombre y número de secuencia (de la A a la Z)</translation>
    </message>
    <message>
      <source>By name and sequence number (from Z to A)</source>
      <translation>Por nombre y número de secuencia (de la Z a la A)</translation>
    </message>
    <message>
      <source>By Name (from A to Z)</source>
      <translation>Por nombre (de la A a la Z)</translation>
    </message>
    <message>
      <source>By Name (from Z to A)</source>
      <translation>Por nombre (de la Z a la A)</translation>
    </message>
    <message>
      <source>By Modification Date (from older to newer)</source>
      <translation>Por fecha de modificación (de más antigua a más reciente)</translation>
    </message>
    <message>
      <source>By Modification Date (from newer to older)</source>
      <translation>Por fecha de modificación (de más reciente a más antigua)</translation>
    </message>
    <message>
      <source>By Creation Date (from older to newer)</source>
      <translation>Por fecha de creación (de más antigua a más reciente)</translation>
    </message>
    <message>
      <source>By Creation Date (from newer to older)</source>
      <translation>Por fecha de creación (de más reciente a más antigua)</translation>
    </message>
    <message>
      <source>By Picture Taken Date (from older to newer)</source>
      <translation>Por fecha de captura (de más antigua a más reciente)</translation>
    </message>
    <message>
      <source>By Picture Taken Date (from newer to older)</source>
      <translation>Por fecha de captura (de más reciente a más antigua)</translation>
    </message>
    <message>
      <source>By Random Order</source>
      <translation>En orden aleatorio</translation>
    </message>
    <message>
      <source>By Folder Order</source>
      <translation>En el orden de la carpeta</translation>
    </message>
    <message>
      <source>Prefix:</source>
      <translation>Prefijo:</translation>
    </message>
    <message>
      <source>Calculations:</source>
      <translation>Cálculos:</translation>
    </message>
    <message>
      <source>Add</source>
      <translation>Sumar</translation>
    </message>
    <message>
      <source>Subtract</source>
      <translation>Restar</translation>
    </message>
    <message>
      <source>to existing number</source>
      <translation>al número existente</translation>
    </message>
    <message>
      <source>Suffix:</source>
      <translation>Sufijo:</translation>
    </message>
    <message>
      <source>Use uppercase characters</source>
      <translation>Usar mayúsculas</translation>
    </message>
    <message>
      <source>Order:</source>
      <translation>Orden:</translation>
    </message>
    <message>
      <source>Sort each subfolder separately</source>
      <translation>Ordenar cada subcarpeta de forma independiente</translation>
    </message>
    <message>
      <source>Start with:</source>
      <translation>Empezar por:</translation>
    </message>
    <message>
      <source>Step value:</source>
      <translation>Incremento:</translation>
    </message>
    <message>
      <source>letters minimum</source>
      <translation>letras como mínimo</translation>
    </message>
    <message>
      <source>digits minimum</source>
      <translation>dígitos como mínimo</translation>
    </message>
    <message>
      <source>Padding:</source>
      <translation>Relleno:</translation>
    </message>
    <message>
      <source>no date</source>
      <translation>sin fecha</translation>
    </message>
    <message>
      <source>File name too long</source>
      <translation>Nombre de archivo demasiado largo</translation>
    </message>
    <message>
      <source>The new file name is too long.</source>
      <translation>El nombre de archivo nuevo es demasiado largo.</translation>
    </message>
    <message>
      <source>Please edit the name below so that it conforms to the limit imposed by the file system.</source>
      <translation>Modifique el nombre de abajo para que cumpla el límite impuesto por el sistema de archivos.</translation>
    </message>
    <message>
      <source>Leave:</source>
      <translation>Dejar:</translation>
    </message>
    <message>
      <source>Truncate the file names to MS DOS format with 8 characters before the dot and 3 characters after the dot.</source>
      <translation>Trunca los nombres de archivo al formato de MS-DOS, con 8 caracteres antes del punto y 3 después del punto.</translation>
    </message>
    <message>
      <source>Undo Last Renames</source>
      <translation>Deshacer últimos cambios de nombre</translation>
    </message>
    <message>
      <source>Choose the run to take back:</source>
      <translation>Elija la ejecución que quiere deshacer:</translation>
    </message>
    <message>
      <source>When</source>
      <translation>Cuándo</translation>
    </message>
    <message>
      <source>Folder</source>
      <translation>Carpeta</translation>
    </message>
    <message>
      <source>State</source>
      <translation>Estado</translation>
    </message>
    <message>
      <source>(cannot be read)</source>
      <translation>(no se puede leer)</translation>
    </message>
    <message>
      <source>interrupted</source>
      <translation>interrumpida</translation>
    </message>
    <message>
      <source>Undo</source>
      <translation>Deshacer</translation>
    </message>
    <message>
      <source>Use Creation Date</source>
      <translation>Usar fecha de creación</translation>
    </message>
    <message>
      <source>Use Modification Date</source>
      <translation>Usar fecha de modificación</translation>
    </message>
    <message>
      <source>Use Last Access Date</source>
      <translation>Usar fecha del último acceso</translation>
    </message>
    <message>
      <source>Use Picture Taken Date</source>
      <translation>Usar fecha de captura</translation>
    </message>
    <message>
      <source>Use Today</source>
      <translation>Usar la fecha de hoy</translation>
    </message>
    <message>
      <source>Rename without the possibility to undo?</source>
      <translation>¿Renombrar sin posibilidad de deshacer?</translation>
    </message>
    <message>
      <source>The undo journal cannot be written: %1</source>
      <translation>No se puede escribir el registro para deshacer: %1</translation>
    </message>
    <message>
      <source>exiftool was not found, so dates and tags of pictures and music cannot be read. Install it (Debian: libimage-exiftool-perl) or put it beside Nmr.</source>
      <translation>No se encontró exiftool, así que no se pueden leer las fechas ni las etiquetas de fotos y música. Instálelo (Debian: libimage-exiftool-perl) o colóquelo junto a Nmr.</translation>
    </message>
    <message>
      <source>exiftool gave no answer for 10 seconds three times, so dates and tags of pictures and music are not read for the rest of this run.</source>
      <translation>exiftool no respondió durante 10 segundos tres veces, así que no se leerán las fechas ni las etiquetas de fotos y música durante el resto de esta ejecución.</translation>
    </message>
    <message>
      <source>type not read</source>
      <translation>tipo no leído</translation>
    </message>
    <message>
      <source>exiftool not found</source>
      <translation>no se encontró exiftool</translation>
    </message>
    <message>
      <source>exiftool gave no answer</source>
      <translation>exiftool no respondió</translation>
    </message>
    <message>
      <source>Current name</source>
      <translation>Nombre actual</translation>
    </message>
    <message>
      <source>Change to</source>
      <translation>Cambiar a</translation>
    </message>
    <message>
      <source>No browser opened the help page. Open this file in a browser to read it:
%1</source>
      <translation>Ningún navegador abrió la página de ayuda. Abra este archivo en un navegador para leerla:
%1</translation>
    </message>
    <message>
      <source>The order of the rows; a click on a column's title orders by it, a second click reverses</source>
      <translation>El orden de las filas; un clic en el título de una columna ordena por ella y un segundo clic invierte el orden</translation>
    </message>
    <message>
      <source>List order: as the action numbers</source>
      <translation>Orden de la lista: según la numeración de la acción</translation>
    </message>
    <message>
      <source>List order: by current name</source>
      <translation>Orden de la lista: por nombre actual</translation>
    </message>
    <message>
      <source>List order: by new name</source>
      <translation>Orden de la lista: por nombre nuevo</translation>
    </message>
    <message>
      <source>List order: by folder</source>
      <translation>Orden de la lista: por carpeta</translation>
    </message>
    <message>
      <source>List order: by %1</source>
      <translation>Orden de la lista: por %1</translation>
    </message>
    <message>
      <source>%1, reversed</source>
      <translation>%1, invertido</translation>
    </message>
    <message>
      <source>The folder holding it changed since it was listed; nothing was moved there.</source>
      <translation>La carpeta que lo contiene cambió desde que se listó; no se movió nada allí.</translation>
    </message>
    <message>
      <source>Cannot access</source>
      <translation>No se puede acceder</translation>
    </message>
    <message>
      <source>The file cannot be accessed.</source>
      <translation>No se puede acceder al archivo.</translation>
    </message>
    <message>
      <source>This name is not valid UTF-8 (bytes shown as \xNN)</source>
      <translation>Este nombre no es UTF-8 válido (los bytes se muestran como \xNN)</translation>
    </message>
    <message>
      <source>Too many or too few columns in the file, expected two columns, one for the old and one for the new file.</source>
      <translation>El archivo tiene demasiadas o muy pocas columnas; se esperaban dos columnas: una para el nombre anterior y otra para el nuevo.</translation>
    </message>
    <message>
      <source>%1 entries loaded.</source>
      <translation>%1 entradas cargadas.</translation>
    </message>
    <message>
      <source>Nothing loaded.</source>
      <translation>No se cargó nada.</translation>
    </message>
    <message>
      <source>The file is larger than 64 MiB; a list of names is not read from a file this large.</source>
      <translation>El archivo ocupa más de 64 MiB; no se lee una lista de nombres de un archivo tan grande.</translation>
    </message>
    <message>
      <source>The file is not UTF-8 text; no names were read from it.</source>
      <translation>El archivo no es texto UTF-8; no se leyó ningún nombre de él.</translation>
    </message>
    <message>
      <source>Text</source>
      <translation>Texto</translation>
    </message>
    <message>
      <source>Characters</source>
      <translation>Caracteres</translation>
    </message>
    <message>
      <source>Conversions</source>
      <translation>Conversiones</translation>
    </message>
    <message>
      <source>Truncation</source>
      <translation>Truncado</translation>
    </message>
    <message>
      <source>Sequence Numbers</source>
      <translation>Números de secuencia</translation>
    </message>
    <message>
      <source>Date &amp; Time</source>
      <translation>Fecha y hora</translation>
    </message>
    <message>
      <source>Alphabetical Sequences</source>
      <translation>Secuencias alfabéticas</translation>
    </message>
    <message>
      <source>MP3/AAC Music</source>
      <translation>Música MP3/AAC</translation>
    </message>
    <message>
      <source>Advanced &amp; Special</source>
      <translation>Avanzado y especial</translation>
    </message>
    <message>
      <source>Tags</source>
      <translation>Etiquetas</translation>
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
      <translation>HH MM (formato de 24 horas)</translation>
    </message>
    <message>
      <source>HH MM SS (24 hour clock)</source>
      <translation>HH MM SS (formato de 24 horas)</translation>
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
      <translation>HH-MM (formato de 24 horas)</translation>
    </message>
    <message>
      <source>HH-MM-SS (24 hour clock)</source>
      <translation>HH-MM-SS (formato de 24 horas)</translation>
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
      <translation>Imagen</translation>
    </message>
    <message>
      <source>image width</source>
      <translation>ancho de la imagen</translation>
    </message>
    <message>
      <source>image height</source>
      <translation>alto de la imagen</translation>
    </message>
    <message>
      <source>image bit depth</source>
      <translation>profundidad de bits de la imagen</translation>
    </message>
    <message>
      <source>image color mode</source>
      <translation>modo de color de la imagen</translation>
    </message>
    <message>
      <source>gps - latitude</source>
      <translation>gps - latitud</translation>
    </message>
    <message>
      <source>gps - longitude</source>
      <translation>gps - longitud</translation>
    </message>
    <message>
      <source>any tag by its name (replace NAME)</source>
      <translation>cualquier etiqueta por su nombre (sustituya NAME)</translation>
    </message>
    <message>
      <source>Camera</source>
      <translation>Cámara fotográfica</translation>
    </message>
    <message>
      <source>camera - aperture</source>
      <translation>cámara - apertura</translation>
    </message>
    <message>
      <source>camera - shutter speed</source>
      <translation>cámara - velocidad de obturación</translation>
    </message>
    <message>
      <source>camera - exposure time</source>
      <translation>cámara - tiempo de exposición</translation>
    </message>
    <message>
      <source>camera - iso</source>
      <translation>cámara - iso</translation>
    </message>
    <message>
      <source>camera - make</source>
      <translation>cámara - fabricante</translation>
    </message>
    <message>
      <source>camera - model</source>
      <translation>cámara - modelo</translation>
    </message>
    <message>
      <source>camera - lens</source>
      <translation>cámara - objetivo</translation>
    </message>
    <message>
      <source>camera - lens model</source>
      <translation>cámara - modelo de objetivo</translation>
    </message>
    <message>
      <source>camera - color components (number)</source>
      <translation>cámara - componentes de color (número)</translation>
    </message>
    <message>
      <source>camera - color space</source>
      <translation>cámara - espacio de color</translation>
    </message>
    <message>
      <source>exif - image width</source>
      <translation>exif - ancho de la imagen</translation>
    </message>
    <message>
      <source>exif - image height</source>
      <translation>exif - alto de la imagen</translation>
    </message>
    <message>
      <source>camera - focus mode</source>
      <translation>cámara - modo de enfoque</translation>
    </message>
    <message>
      <source>camera - shutter count</source>
      <translation>cámara - número de disparos</translation>
    </message>
    <message>
      <source>camera - focal length</source>
      <translation>cámara - distancia focal</translation>
    </message>
    <message>
      <source>camera - f number</source>
      <translation>cámara - número f</translation>
    </message>
    <message>
      <source>Shooting Date</source>
      <translation>Fecha de captura</translation>
    </message>
    <message>
      <source>shooting date - day of the month</source>
      <translation>fecha de captura - día del mes</translation>
    </message>
    <message>
      <source>shooting date - day of the month (zero padded)</source>
      <translation>fecha de captura - día del mes (con cero inicial)</translation>
    </message>
    <message>
      <source>shooting date - month of the year</source>
      <translation>fecha de captura - mes del año</translation>
    </message>
    <message>
      <source>shooting date - month of the year (zero padded)</source>
      <translation>fecha de captura - mes del año (con cero inicial)</translation>
    </message>
    <message>
      <source>shooting date - 2 digit year</source>
      <translation>fecha de captura - año con 2 dígitos</translation>
    </message>
    <message>
      <source>shooting date - 4 digit year</source>
      <translation>fecha de captura - año con 4 dígitos</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (24 hour clock)</source>
      <translation>fecha de captura - hora del día (formato de 24 horas)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (24 hour clock, zero padded)</source>
      <translation>fecha de captura - hora del día (formato de 24 horas, con cero inicial)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (12 hour clock)</source>
      <translation>fecha de captura - hora del día (formato de 12 horas)</translation>
    </message>
    <message>
      <source>shooting date - hour of the day (12 hour clock, zero padded)</source>
      <translation>fecha de captura - hora del día (formato de 12 horas, con cero inicial)</translation>
    </message>
    <message>
      <source>shooting date - minute of the hour</source>
      <translation>fecha de captura - minuto de la hora</translation>
    </message>
    <message>
      <source>shooting date - minute of the hour (zero padded)</source>
      <translation>fecha de captura - minuto de la hora (con cero inicial)</translation>
    </message>
    <message>
      <source>shooting date - second of the minute</source>
      <translation>fecha de captura - segundo del minuto</translation>
    </message>
    <message>
      <source>shooting date - second of the minute (zero padded)</source>
      <translation>fecha de captura - segundo del minuto (con cero inicial)</translation>
    </message>
    <message>
      <source>shooting date - am/pm</source>
      <translation>fecha de captura - am/pm</translation>
    </message>
    <message>
      <source>shooting date - AM/PM</source>
      <translation>fecha de captura - AM/PM</translation>
    </message>
    <message>
      <source>am/pm/noon/midnight</source>
      <translation>am/pm/mediodía/medianoche</translation>
    </message>
    <message>
      <source>AM/PM/NOON/MIDNIGHT</source>
      <translation>AM/PM/MEDIODÍA/MEDIANOCHE</translation>
    </message>
    <message>
      <source>Artist &amp; Song</source>
      <translation>Artista y canción</translation>
    </message>
    <message>
      <source>artist</source>
      <translation>artista</translation>
    </message>
    <message>
      <source>artist in upper case</source>
      <translation>artista en mayúsculas</translation>
    </message>
    <message>
      <source>artist in lower case</source>
      <translation>artista en minúsculas</translation>
    </message>
    <message>
      <source>artist, Each Word Capitalized</source>
      <translation>artista, Cada Palabra En Mayúscula</translation>
    </message>
    <message>
      <source>artist, sentence case</source>
      <translation>artista, tipo oración</translation>
    </message>
    <message>
      <source>album artist</source>
      <translation>artista del álbum</translation>
    </message>
    <message>
      <source>composer</source>
      <translation>compositor</translation>
    </message>
    <message>
      <source>song title</source>
      <translation>título de la canción</translation>
    </message>
    <message>
      <source>song title in upper case</source>
      <translation>título de la canción en mayúsculas</translation>
    </message>
    <message>
      <source>song title in lower case</source>
      <translation>título de la canción en minúsculas</translation>
    </message>
    <message>
      <source>song title, Each Word Capitalized</source>
      <translation>título de la canción, Cada Palabra En Mayúscula</translation>
    </message>
    <message>
      <source>song title, sentence case</source>
      <translation>título de la canción, tipo oración</translation>
    </message>
    <message>
      <source>genre</source>
      <translation>género</translation>
    </message>
    <message>
      <source>year</source>
      <translation>año</translation>
    </message>
    <message>
      <source>Album &amp; Track</source>
      <translation>Álbum y pista</translation>
    </message>
    <message>
      <source>album</source>
      <translation>álbum</translation>
    </message>
    <message>
      <source>album in upper case</source>
      <translation>álbum en mayúsculas</translation>
    </message>
    <message>
      <source>album in lower case</source>
      <translation>álbum en minúsculas</translation>
    </message>
    <message>
      <source>album, Each Word Capitalized</source>
      <translation>álbum, Cada Palabra En Mayúscula</translation>
    </message>
    <message>
      <source>album, sentence case</source>
      <translation>álbum, tipo oración</translation>
    </message>
    <message>
      <source>track number</source>
      <translation>número de pista</translation>
    </message>
    <message>
      <source>track number, two digits</source>
      <translation>número de pista, dos dígitos</translation>
    </message>
    <message>
      <source>tracks on the album</source>
      <translation>pistas del álbum</translation>
    </message>
    <message>
      <source>tracks on the album, two digits</source>
      <translation>pistas del álbum, dos dígitos</translation>
    </message>
    <message>
      <source>disc number</source>
      <translation>número de disco</translation>
    </message>
    <message>
      <source>disc number, two digits</source>
      <translation>número de disco, dos dígitos</translation>
    </message>
    <message>
      <source>disc number (the same)</source>
      <translation>número de disco (el mismo)</translation>
    </message>
    <message>
      <source>discs of the album</source>
      <translation>discos del álbum</translation>
    </message>
    <message>
      <source>discs of the album, two digits</source>
      <translation>discos del álbum, dos dígitos</translation>
    </message>
    <message>
      <source>Convert to lowercase</source>
      <translation>Convertir a minúsculas</translation>
    </message>
    <message>
      <source>Convert to uppercase</source>
      <translation>Convertir a mayúsculas</translation>
    </message>
    <message>
      <source>Add text to end</source>
      <translation>Añadir texto al final</translation>
    </message>
    <message>
      <source>Remove text</source>
      <translation>Eliminar texto</translation>
    </message>
    <message>
      <source>Truncate</source>
      <translation>Truncar</translation>
    </message>
    <message>
      <source>Add text to beginning</source>
      <translation>Añadir texto al principio</translation>
    </message>
    <message>
      <source>Remove vowels</source>
      <translation>Eliminar vocales</translation>
    </message>
    <message>
      <source>Remove text from end</source>
      <translation>Eliminar texto del final</translation>
    </message>
    <message>
      <source>Remove text from beginning</source>
      <translation>Eliminar texto del principio</translation>
    </message>
    <message>
      <source>Complete rename</source>
      <translation>Renombrado completo</translation>
    </message>
    <message>
      <source>Replace text at end</source>
      <translation>Reemplazar texto al final</translation>
    </message>
    <message>
      <source>Replace text at beginning</source>
      <translation>Reemplazar texto al principio</translation>
    </message>
    <message>
      <source>Add sequence number at beginning</source>
      <translation>Añadir número de secuencia al principio</translation>
    </message>
    <message>
      <source>Add sequence number to end</source>
      <translation>Añadir número de secuencia al final</translation>
    </message>
    <message>
      <source>Produce sequence number list</source>
      <translation>Generar lista de números de secuencia</translation>
    </message>
    <message>
      <source>Manually rename</source>
      <translation>Renombrar manualmente</translation>
    </message>
    <message>
      <source>Make Proper Case</source>
      <translation>Poner mayúscula inicial</translation>
    </message>
    <message>
      <source>Replace text</source>
      <translation>Reemplazar texto</translation>
    </message>
    <message>
      <source>Add/ subtract from existing sequence numbers</source>
      <translation>Sumar o restar a los números de secuencia existentes</translation>
    </message>
    <message>
      <source>Replace specific characters</source>
      <translation>Reemplazar caracteres concretos</translation>
    </message>
    <message>
      <source>Rename to date/time</source>
      <translation>Renombrar con fecha/hora</translation>
    </message>
    <message>
      <source>Add date/time to beginning</source>
      <translation>Añadir fecha/hora al principio</translation>
    </message>
    <message>
      <source>Add date/time to end</source>
      <translation>Añadir fecha/hora al final</translation>
    </message>
    <message>
      <source>Produce alphabetical sequence list</source>
      <translation>Generar lista de secuencia alfabética</translation>
    </message>
    <message>
      <source>Change existing sequence numbers</source>
      <translation>Cambiar los números de secuencia existentes</translation>
    </message>
    <message>
      <source>Insert text</source>
      <translation>Insertar texto</translation>
    </message>
    <message>
      <source>Convert to title case</source>
      <translation>Convertir a tipo título</translation>
    </message>
    <message>
      <source>Add folder name to beginning</source>
      <translation>Añadir nombre de carpeta al principio</translation>
    </message>
    <message>
      <source>Add alphabetical sequence at beginning</source>
      <translation>Añadir secuencia alfabética al principio</translation>
    </message>
    <message>
      <source>Convert to sentence case</source>
      <translation>Convertir a tipo oración</translation>
    </message>
    <message>
      <source>Add alphabetical sequence to end</source>
      <translation>Añadir secuencia alfabética al final</translation>
    </message>
    <message>
      <source>Insert sequence number</source>
      <translation>Insertar número de secuencia</translation>
    </message>
    <message>
      <source>Reverse</source>
      <translation>Invertir</translation>
    </message>
    <message>
      <source>Swap words</source>
      <translation>Intercambiar palabras</translation>
    </message>
    <message>
      <source>Replace using regular expressions</source>
      <translation>Reemplazar con expresiones regulares</translation>
    </message>
    <message>
      <source>Add folder name to end</source>
      <translation>Añadir nombre de carpeta al final</translation>
    </message>
    <message>
      <source>Expand camel case</source>
      <translation>Separar palabras en camelCase</translation>
    </message>
    <message>
      <source>Rename from file list</source>
      <translation>Renombrar desde lista de archivos</translation>
    </message>
    <message>
      <source>Rename music files using MP3/AAC tags</source>
      <translation>Renombrar archivos de música con etiquetas MP3/AAC</translation>
    </message>
    <message>
      <source>Add MP3/AAC tags to beginning</source>
      <translation>Añadir etiquetas MP3/AAC al principio</translation>
    </message>
    <message>
      <source>Add MP3/AAC tags to end</source>
      <translation>Añadir etiquetas MP3/AAC al final</translation>
    </message>
    <message>
      <source>Remove specific characters</source>
      <translation>Eliminar caracteres concretos</translation>
    </message>
    <message>
      <source>Truncate to DOS 8.3 format</source>
      <translation>Truncar al formato 8.3 de DOS</translation>
    </message>
    <message>
      <source>Add Tags to beginning</source>
      <translation>Añadir etiquetas al principio</translation>
    </message>
    <message>
      <source>Add Tags to end</source>
      <translation>Añadir etiquetas al final</translation>
    </message>
    <message>
      <source>Repair name encoding</source>
      <translation>Reparar codificación del nombre</translation>
    </message>
    <message>
      <source>Options...</source>
      <translation>Opciones...</translation>
    </message>
    <message>
      <source>Advanced Options</source>
      <translation>Opciones avanzadas</translation>
    </message>
    <message>
      <source>Add File</source>
      <translation>Añadir archivo</translation>
    </message>
    <message>
      <source>Remove</source>
      <translation>Quitar</translation>
    </message>
    <message>
      <source>Remove File/ Folder</source>
      <translation>Quitar archivo/carpeta</translation>
    </message>
    <message>
      <source>Remove All</source>
      <translation>Quitar todo</translation>
    </message>
    <message>
      <source>Menu (Alt+M, F10)</source>
      <translation>Menú (Alt+M, F10)</translation>
    </message>
    <message>
      <source>%1 is not a placeholder</source>
      <translation>%1 no es un marcador</translation>
    </message>
    <message>
      <source>Cannot write the undo journal</source>
      <translation>No se puede escribir el registro para deshacer</translation>
    </message>
    <message>
      <source>Renaming stopped before its next move; what was renamed so far can be taken back with Undo Last Renames.</source>
      <translation>El renombrado se detuvo antes del siguiente cambio; lo renombrado hasta ahora puede revertirse con «Deshacer últimos cambios de nombre».</translation>
    </message>
    <message>
      <source>The file cannot be renamed.</source>
      <translation>No se puede renombrar el archivo.</translation>
    </message>
    <message>
      <source>%1 renamed, %2 skipped.</source>
      <translation>%1 renombrados, %2 omitidos.</translation>
    </message>
    <message>
      <source>Save As</source>
      <translation>Guardar como</translation>
    </message>
    <message>
      <source>Text (*.txt)</source>
      <translation>Texto (*.txt)</translation>
    </message>
    <message>
      <source>Droplet (*.dpt)</source>
      <translation>Droplet (*.dpt)</translation>
    </message>
    <message>
      <source>Select Font</source>
      <translation>Seleccionar fuente</translation>
    </message>
    <message>
      <source>from the beginning</source>
      <translation>desde el principio</translation>
    </message>
    <message>
      <source>from the end</source>
      <translation>desde el final</translation>
    </message>
    <message>
      <source>1st</source>
      <translation>1.ª</translation>
    </message>
    <message>
      <source>2nd</source>
      <translation>2.ª</translation>
    </message>
    <message>
      <source>3rd</source>
      <translation>3.ª</translation>
    </message>
    <message>
      <source>4th</source>
      <translation>4.ª</translation>
    </message>
    <message>
      <source>5th</source>
      <translation>5.ª</translation>
    </message>
    <message>
      <source>6th</source>
      <translation>6.ª</translation>
    </message>
    <message>
      <source>last</source>
      <translation>última</translation>
    </message>
    <message>
      <source>2nd to last</source>
      <translation>penúltima</translation>
    </message>
    <message>
      <source>3rd to last</source>
      <translation>antepenúltima</translation>
    </message>
    <message>
      <source>4th to last</source>
      <translation>4.ª por el final</translation>
    </message>
    <message>
      <source>5th to last</source>
      <translation>5.ª por el final</translation>
    </message>
    <message>
      <source>6th to last</source>
      <translation>6.ª por el final</translation>
    </message>
    <message>
      <source>Select &amp;Font...</source>
      <translation>Seleccionar &amp;fuente...</translation>
    </message>
    <message>
      <source>&amp;Undo Last Renames</source>
      <translation>&amp;Deshacer últimos cambios de nombre</translation>
    </message>
    <message>
      <source>&amp;About Nomora...</source>
      <translation>&amp;Acerca de Nomora...</translation>
    </message>
    <message>
      <source>Menu</source>
      <translation>Menú</translation>
    </message>
    <message>
      <source>Process:</source>
      <translation>Procesar:</translation>
    </message>
    <message>
      <source>&amp;Files</source>
      <translation>&amp;Archivos</translation>
    </message>
    <message>
      <source>Fol&amp;ders</source>
      <translation>Carpe&amp;tas</translation>
    </message>
    <message>
      <source>Su&amp;bfolders and their contents</source>
      <translation>Subcarpetas y su c&amp;ontenido</translation>
    </message>
    <message>
      <source>&amp;Create Droplet...</source>
      <translation>Crear &amp;droplet...</translation>
    </message>
    <message>
      <source>Sa&amp;ve File List...</source>
      <translation>Guardar &amp;lista de archivos...</translation>
    </message>
    <message>
      <source>Show Mu&amp;lti-Step Interface</source>
      <translation>Mostrar interfaz de &amp;varios pasos</translation>
    </message>
    <message>
      <source>&amp;Save</source>
      <translation>&amp;Guardar</translation>
    </message>
    <message>
      <source>Hide Mu&amp;lti-Step Interface</source>
      <translation>Ocultar interfaz de &amp;varios pasos</translation>
    </message>
    <message>
      <source>Some files could not be added.
You cannot add files that are parent folders of files that are already in the list.
This would compromise the "Process Subfolders" feature.</source>
      <translation>No se pudieron añadir algunos archivos.
No se pueden añadir carpetas que contengan archivos que ya están en la lista.
Eso afectaría a la función «Procesar subcarpetas».</translation>
    </message>
    <message>
      <source>The droplet uses the action "%1", which this version of Nomora does not have. Nothing was renamed.</source>
      <translation>El droplet usa la acción «%1», que esta versión de Nomora no tiene. No se renombró nada.</translation>
    </message>
    <message>
      <source>This version of Nomora does not have the action "%1". Its settings are kept as they are and it takes no part in the renaming.</source>
      <translation>Esta versión de Nomora no tiene la acción «%1». Su configuración se conserva tal cual y no interviene en el renombrado.</translation>
    </message>
  </context>
</TS>
