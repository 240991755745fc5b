<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>chronivo::AppWindows</name>
    <message>
        <source>No time zone data for %1, see HistoricError.txt</source>
        <translation>Aucune donnée de fuseau horaire pour %1, voir HistoricError.txt</translation>
    </message>
</context>
<context>
    <name>chronivo::CalendarWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>Choisir le mois</translation>
    </message>
    <message>
        <source>Type year</source>
        <translation>Saisir l&apos;année</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>One month back</source>
        <translation>Un mois en arrière</translation>
    </message>
    <message>
        <source>Return to current date</source>
        <translation>Revenir à la date du jour</translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation>Un mois en avant</translation>
    </message>
    <message>
        <source>Year must be numeric</source>
        <translation>L&apos;année doit être un nombre</translation>
    </message>
</context>
<context>
    <name>chronivo::ChangeWords</name>
    <message>
        <source>Clocks go forward %1 on %2 at %3 (%4)</source>
        <translation>Les horloges avancent de %1 le %2 à %3 (%4)</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3 (%4)</source>
        <translation>Les horloges reculent de %1 le %2 à %3 (%4)</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Weekday, day of the month and month, as in &quot;Sunday 14 March&quot;.</extracomment>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>; from then the same time as %1</source>
        <translation>; ensuite, même heure qu&apos;à %1</translation>
    </message>
    <message>
        <source>; from then %1 ahead of %2</source>
        <translation>; ensuite, %1 d&apos;avance sur %2</translation>
    </message>
    <message>
        <source>; from then %1 behind %2</source>
        <translation>; ensuite, %1 de retard sur %2</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 heure</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 heures</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
</context>
<context>
    <name>chronivo::CityInfo</name>
    <message>
        <source>DST start : </source>
        <translation>Début de l&apos;heure d&apos;été : </translation>
    </message>
    <message>
        <source>DST end : </source>
        <translation>Fin de l&apos;heure d&apos;été : </translation>
    </message>
    <message>
        <source>Country/Island : </source>
        <translation>Pays/île : </translation>
    </message>
    <message>
        <source>Capital : </source>
        <translation>Capitale : </translation>
    </message>
    <message>
        <source>City : </source>
        <translation>Ville : </translation>
    </message>
    <message>
        <source>3-letter ISO country code : </source>
        <translation>Code pays ISO à 3 lettres : </translation>
    </message>
    <message>
        <source>Offset from GMT : </source>
        <translation>Décalage par rapport à GMT : </translation>
    </message>
    <message>
        <source>Start Date rule : </source>
        <translation>Règle de début : </translation>
    </message>
    <message>
        <source>End Date rule : </source>
        <translation>Règle de fin : </translation>
    </message>
    <message>
        <source>No known daylight saving for this entry</source>
        <translation>Aucune heure d&apos;été connue pour cette entrée</translation>
    </message>
    <message>
        <source>Current time : </source>
        <translation>Heure actuelle : </translation>
    </message>
    <message>
        <source>Current offset from %1 : </source>
        <translation>Décalage actuel par rapport à %1 : </translation>
    </message>
    <message>
        <source>Next clock change: </source>
        <translation>Prochain changement d&apos;heure : </translation>
    </message>
    <message>
        <source>none in the next %1 years</source>
        <translation>aucun dans les %1 prochaines années</translation>
    </message>
</context>
<context>
    <name>chronivo::CityInfoWindow</name>
    <message>
        <source>Time Zone Information</source>
        <translation>Informations sur le fuseau horaire</translation>
    </message>
    <message>
        <source>Click for all timezone transitions since 1850</source>
        <translation>Cliquer pour tous les changements d&apos;heure depuis 1850</translation>
    </message>
    <message>
        <source>Historic Info</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Country flag</source>
        <translation>Drapeau du pays</translation>
    </message>
    <message>
        <source>State flag/local flag</source>
        <translation>Drapeau de l&apos;État/drapeau local</translation>
    </message>
    <message>
        <source>City has DST active</source>
        <translation>La ville est à l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>chronivo::EngineText</name>
    <message>
        <source>Your system time zone corresponds to:</source>
        <translation>Le fuseau horaire de votre système correspond à :</translation>
    </message>
    <message>
        <source>Daylight Saving *is* active</source>
        <translation>L&apos;heure d&apos;été *est* en vigueur</translation>
    </message>
    <message>
        <source>Daylight Saving is *not* active</source>
        <translation>L&apos;heure d&apos;été n&apos;est *pas* en vigueur</translation>
    </message>
    <message>
        <source>GMT offset :  %1</source>
        <translation>Décalage GMT :  %1</translation>
    </message>
    <message>
        <source>Start date :  %1</source>
        <translation>Début :  %1</translation>
    </message>
    <message>
        <source>End date  :  %1</source>
        <translation>Fin  :  %1</translation>
    </message>
    <message>
        <source>No Daylight saving for this time zone</source>
        <translation>Pas d&apos;heure d&apos;été pour ce fuseau horaire</translation>
    </message>
    <message>
        <source>Your Entry 1 &apos;%1&apos; corresponds to:</source>
        <translation>Votre entrée 1 « %1 » correspond à :</translation>
    </message>
    <message>
        <source>No Daylight saving for this City</source>
        <translation>Pas d&apos;heure d&apos;été pour cette ville</translation>
    </message>
    <message>
        <source>The City &apos;%1&apos; has the time zone of your system (%2) and could be selected for Entry 1. But it is preferable to select the closest city to where you are.</source>
        <translation>La ville « %1 » a le fuseau horaire de votre système (%2) et pourrait être choisie pour l&apos;entrée 1. Il est toutefois préférable de choisir la ville la plus proche de chez vous.</translation>
    </message>
    <message>
        <source>The City &apos;%1&apos; could be selected for Entry 1, because it matches the time zone of your system. But it is preferable to select the closest city to where you are.</source>
        <translation>La ville « %1 » pourrait être choisie pour l&apos;entrée 1, car elle correspond au fuseau horaire de votre système. Il est toutefois préférable de choisir la ville la plus proche de chez vous.</translation>
    </message>
    <message>
        <source>There is no City in Chronivo that matches the time zone of your system. This can happen because the system&apos;s time zone data get outdated with time.</source>
        <translation>Aucune ville de Chronivo ne correspond au fuseau horaire de votre système. Cela peut arriver lorsque les données de fuseaux horaires du système sont anciennes.</translation>
    </message>
    <message>
        <source>Your system time zone setting matches!</source>
        <translation>Le réglage du fuseau horaire de votre système correspond !</translation>
    </message>
    <message>
        <source>Your system time zone settings don&apos;t match. You should select a different City for Entry 1, or maybe change the time zone of your system. %1</source>
        <translation>Les réglages du fuseau horaire de votre système ne correspondent pas. Choisissez une autre ville pour l&apos;entrée 1, ou changez le fuseau horaire de votre système. %1</translation>
    </message>
    <message>
        <source>Entry 1 is &apos;%1&apos;, which has the time zone of your system, so the times Chronivo shows are right. If you live elsewhere in that time zone, you can select your own city for Entry 1 in the Main Window.</source>
        <translation>L&apos;entrée 1 est « %1 », qui a le fuseau horaire de votre système : les heures affichées par Chronivo sont donc justes. Si vous habitez ailleurs dans ce fuseau, vous pouvez choisir votre ville pour l&apos;entrée 1 dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Your first action should be to select your city for Entry 1 in the Main Window. Until you do that, the times Chronivo shows for your place may be wrong. %1</source>
        <translation>Commencez par choisir votre ville pour l&apos;entrée 1 dans la fenêtre principale. D&apos;ici là, les heures que Chronivo affiche pour votre lieu peuvent être fausses. %1</translation>
    </message>
    <message>
        <source>Welcome to Chronivo!</source>
        <translation>Bienvenue dans Chronivo !</translation>
    </message>
    <message>
        <source>Please select your location from the list:</source>
        <translation>Veuillez choisir votre lieu dans la liste :</translation>
    </message>
    <message>
        <source>No islands found with text &apos;%1&apos;. </source>
        <translation>Aucune île trouvée avec le texte « %1 ». </translation>
    </message>
    <message>
        <source>No countries or cities found with text &apos;%1&apos;. </source>
        <translation>Aucun pays ni aucune ville trouvés avec le texte « %1 ». </translation>
    </message>
    <message>
        <source>Note that Search is not case sensitive.</source>
        <translation>La recherche ne distingue pas les majuscules des minuscules.</translation>
    </message>
    <message>
        <source>You might want to search it with &apos;Search accents&apos; checked so that for instance &apos;Bogotá&apos; will be found when searching for &apos;Bogota&apos;. If you know where the accents should be, searching for &apos;Bogotá&apos; directly is much quicker, instead of using the checkbox. Direct lookup without checkbox takes 1-2 seconds, while with checkbox can take up to 30 seconds. If you know that you are looking for &apos;São Bernardo&apos; then searching &apos;o bernardo&apos; is much quicker, especially if you don&apos;t know how to type the letter &apos;ã&apos;.</source>
        <translation>Essayez de chercher avec « Rechercher les accents » coché, pour que par exemple « Bogotá » soit trouvé en cherchant « Bogota ». Si vous savez où sont les accents, chercher directement « Bogotá » est bien plus rapide que de cocher la case. La recherche directe sans la case prend 1 à 2 secondes, avec la case jusqu&apos;à 30 secondes. Si vous cherchez « São Bernardo », chercher « o bernardo » est bien plus rapide, surtout si vous ne savez pas taper la lettre « ã ».</translation>
    </message>
    <message>
        <source>Hint: type a city above and click Search and then select from the list below.</source>
        <translation>Astuce : saisissez une ville ci-dessus, cliquez sur Rechercher, puis choisissez dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>You must choose the cities first</source>
        <translation>Choisissez d&apos;abord les villes</translation>
    </message>
    <message>
        <source>The Start of City1</source>
        <translation>Le début de la ville 1</translation>
    </message>
    <message>
        <source>The End of City1</source>
        <translation>La fin de la ville 1</translation>
    </message>
    <message>
        <source>The Start of City2</source>
        <translation>Le début de la ville 2</translation>
    </message>
    <message>
        <source>The End of City2</source>
        <translation>La fin de la ville 2</translation>
    </message>
    <message>
        <source>%1 is not numeric</source>
        <translation>%1 n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is not 0-24</source>
        <translation>%1 n&apos;est pas compris entre 0 et 24</translation>
    </message>
    <message>
        <source>Start of City1 must be before End</source>
        <translation>Le début de la ville 1 doit précéder la fin</translation>
    </message>
    <message>
        <source>Start of City2 must be before End</source>
        <translation>Le début de la ville 2 doit précéder la fin</translation>
    </message>
    <message>
        <source>Hour(s) be must numerical</source>
        <translation>L&apos;heure doit être un nombre</translation>
    </message>
    <message>
        <source>Hour(s) must be less than 24</source>
        <translation>L&apos;heure doit être inférieure à 24</translation>
    </message>
    <message>
        <source>Minute(s) must be numerical</source>
        <translation>Les minutes doivent être un nombre</translation>
    </message>
    <message>
        <source>Minute(s) must be less than 60</source>
        <translation>Les minutes doivent être inférieures à 60</translation>
    </message>
    <message>
        <source>Second(s) must be numerical</source>
        <translation>Les secondes doivent être un nombre</translation>
    </message>
    <message>
        <source>Second(s) must be less than 60</source>
        <translation>Les secondes doivent être inférieures à 60</translation>
    </message>
    <message>
        <source>Year must be numerical</source>
        <translation>L&apos;année doit être un nombre</translation>
    </message>
    <message>
        <source>Day of month must be numerical</source>
        <translation>Le jour du mois doit être un nombre</translation>
    </message>
    <message>
        <source>Day of month must be less than or equal 31</source>
        <translation>Le jour du mois doit être inférieur ou égal à 31</translation>
    </message>
    <message>
        <source>Month must be one of the month names</source>
        <translation>Le mois doit être l&apos;un des noms de mois</translation>
    </message>
    <message>
        <source>Please select City by clicking in the box below</source>
        <translation>Veuillez choisir une ville en cliquant dans la case ci-dessous</translation>
    </message>
    <message>
        <source>You selected to show time for a Single City, but you didn&apos;t select the Single City. Please click on the box below &apos;Single City&apos; to select the city.</source>
        <translation>Vous avez choisi d&apos;afficher l&apos;heure d&apos;une seule ville, mais vous n&apos;avez pas choisi cette ville. Cliquez dans la case sous « Une seule ville » pour la choisir.</translation>
    </message>
    <message>
        <source>Please define favorites before using them in a report</source>
        <translation>Veuillez définir des favoris avant de les utiliser dans un rapport</translation>
    </message>
    <message>
        <source>Hint: use the Manage Favorites button</source>
        <translation>Astuce : utilisez le bouton « Gérer les favoris »</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: clocks went from %3 to %4 on %5.</source>
        <translation>%1 n&apos;existe pas à %2 : les horloges sont passées de %3 à %4 le %5.</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: clocks went from %3 %4 to %5 %6.</source>
        <translation>%1 n&apos;existe pas à %2 : les horloges sont passées de %3 %4 à %5 %6.</translation>
    </message>
    <message>
        <source>Year must be numerical, &apos;%1&apos; is not valid</source>
        <translation>L&apos;année doit être un nombre, « %1 » n&apos;est pas valable</translation>
    </message>
    <message>
        <source>Year must be between 1 and 9999, &apos;%1&apos; is not</source>
        <translation>L&apos;année doit être comprise entre 1 et 9999, ce n&apos;est pas le cas de « %1 »</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>c&apos;est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>c&apos;est un tube (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than such a file can hold</source>
        <translation>il dépasse %1 octets, plus qu&apos;un tel fichier ne peut en contenir</translation>
    </message>
    <message>
        <source>Timezone %1 &apos;%2&apos; was not found, skipping</source>
        <translation>Fuseau horaire %1 « %2 » introuvable, ignoré</translation>
    </message>
    <message>
        <source>Sunrise : %1</source>
        <translation>Lever   : %1</translation>
    </message>
    <message>
        <source>Sunset  : %1</source>
        <translation>Coucher : %1</translation>
    </message>
    <message>
        <source>Distance from %1: %2 km</source>
        <translation>Distance de %1 : %2 km</translation>
    </message>
    <message>
        <source>Dist.%1:%2km</source>
        <translation>Dist.%1:%2km</translation>
    </message>
    <message>
        <source>No home folder is known for the user, so Chronivo cannot save its files.</source>
        <translation>Aucun dossier personnel n&apos;est connu pour l&apos;utilisateur : Chronivo ne peut donc pas enregistrer ses fichiers.</translation>
    </message>
    <message>
        <source>Chronivo cannot write in its program folder %1 nor in %2, so it cannot save its files.</source>
        <translation>Chronivo ne peut écrire ni dans son dossier de programme %1 ni dans %2 : il ne peut donc pas enregistrer ses fichiers.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used: %2. It could not be moved aside, and Chronivo starts with new settings.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être utilisé : %2. Il n&apos;a pas pu être mis de côté, et Chronivo démarre avec de nouveaux réglages.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used: %2. It has been kept as %3, and Chronivo starts with new settings.</source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être utilisé : %2. Il a été conservé sous le nom %3, et Chronivo démarre avec de nouveaux réglages.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>ce n&apos;est pas un fichier texte</translation>
    </message>
    <message>
        <source>it selects no place to show</source>
        <translation>il ne choisit aucun lieu à afficher</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only. Chronivo uses the settings it holds, but the changes you make now will not be saved in it.</source>
        <translation>Le fichier de réglages %1 est en lecture seule. Chronivo utilise les réglages qu&apos;il contient, mais les modifications que vous faites maintenant n&apos;y seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The setting %1 in timezone.ini cannot be used (%2), so Chronivo uses its default instead.</source>
        <translation>Le réglage %1 de timezone.ini ne peut pas être utilisé (%2) : Chronivo utilise donc sa valeur par défaut.</translation>
    </message>
    <message>
        <source>From Year has to be numeric</source>
        <translation>L&apos;année de début doit être un nombre</translation>
    </message>
    <message>
        <source>To Year has to be numeric</source>
        <translation>L&apos;année de fin doit être un nombre</translation>
    </message>
    <message>
        <source>From Year must be between 1 and 3000</source>
        <translation>L&apos;année de début doit être comprise entre 1 et 3000</translation>
    </message>
    <message>
        <source>To Year must be between 1 and 3000</source>
        <translation>L&apos;année de fin doit être comprise entre 1 et 3000</translation>
    </message>
    <message>
        <source>There were more than 9 selected entries, unselecting the last. If you need more than 9 entries, consider to use Time Calculator with default time (current) and all distinct cities of the world, it will give you the time for hundreds of cities. If you want to define a long list of your own choice of people/places/cities you can do that with Manage Favorites, and then print a report of current time for all of them.</source>
        <translation>Plus de 9 entrées étaient sélectionnées, la dernière est désélectionnée. S&apos;il vous faut plus de 9 entrées, utilisez le calculateur d&apos;heures avec l&apos;heure par défaut (actuelle) et toutes les villes du monde d&apos;un fuseau distinct : il vous donnera l&apos;heure de centaines de villes. Pour définir une longue liste de personnes, lieux ou villes de votre choix, utilisez « Gérer les favoris », puis imprimez un rapport de l&apos;heure actuelle pour tous.</translation>
    </message>
    <message>
        <source>Error when determining Daylight Saving from registry</source>
        <translation>Erreur en déterminant l&apos;heure d&apos;été à partir des réglages du système</translation>
    </message>
    <message>
        <source>No home site is set (the setting CHV_Server is &quot;%1&quot;).</source>
        <translation>Aucun site web n&apos;est défini (le réglage CHV_Server vaut « %1 »).</translation>
    </message>
    <message>
        <source>No internet connection detected</source>
        <translation>Aucune connexion Internet détectée</translation>
    </message>
    <message>
        <source>The answer of %1 is not a server.inf: %2. Nothing was changed.</source>
        <translation>La réponse de %1 n&apos;est pas un server.inf : %2. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>elle dépasse %1 octets</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>ce n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>it names no version (an empty file, or a page of another kind such as the sign-in page of a network)</source>
        <translation>elle n&apos;indique aucune version (un fichier vide, ou une page d&apos;un autre genre, comme la page de connexion d&apos;un réseau)</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <translation>son champ %1 dépasse %2 caractères</translation>
    </message>
    <message>
        <source>its %1 holds control characters</source>
        <translation>son champ %1 contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>The home site names a new address, %1, which is not taken: a new address must be a web address reached over https (or over the scheme in use). The checks stay with %2.</source>
        <translation>Le site web indique une nouvelle adresse, %1, qui n&apos;est pas reprise : une nouvelle adresse doit être une adresse web accessible en https (ou par le schéma utilisé). Les vérifications restent sur %2.</translation>
    </message>
    <message>
        <source>The home site has moved to %1; the next check asks there.</source>
        <translation>Le site web a déménagé à %1 ; la prochaine vérification s&apos;y adressera.</translation>
    </message>
    <message>
        <source>There is a new version of this program (Chronivo ver. %1). Please contact your distributor for a new version.</source>
        <translation>Une nouvelle version de ce programme existe (Chronivo version %1). Veuillez vous adresser à votre distributeur pour l&apos;obtenir.</translation>
    </message>
    <message>
        <source>You could also try %1</source>
        <translation>Vous pouvez aussi essayer %1</translation>
    </message>
    <message>
        <source>Your version of the Time Zone Table (ver. %1) is the same as the file on the server. Are you sure you want to download it now?</source>
        <translation>Votre version de la table des fuseaux horaires (version %1) est la même que le fichier du serveur. Voulez-vous vraiment la télécharger maintenant ?</translation>
    </message>
    <message>
        <source>There is a new version of the Time Zone Table (ver. %1).</source>
        <translation>Une nouvelle version de la table des fuseaux horaires existe (version %1).</translation>
    </message>
    <message>
        <source>Do you want to download it now?</source>
        <translation>Voulez-vous la télécharger maintenant ?</translation>
    </message>
    <message>
        <source>The time zone tables (ver. %1) were not installed: %2</source>
        <translation>Les tables de fuseaux horaires (version %1) n&apos;ont pas été installées : %2</translation>
    </message>
    <message>
        <source>The tables in use stay as they are.</source>
        <translation>Les tables utilisées restent telles quelles.</translation>
    </message>
    <message>
        <source>the server names its version in a way that is not a file name.</source>
        <translation>le serveur indique sa version sous une forme qui n&apos;est pas un nom de fichier.</translation>
    </message>
    <message>
        <source>another Chronivo is installing tables in %1.</source>
        <translation>un autre Chronivo est en train d&apos;installer des tables dans %1.</translation>
    </message>
    <message>
        <source>%1 could not be saved in %2: %3.</source>
        <translation>impossible d&apos;enregistrer %1 dans %2 : %3.</translation>
    </message>
    <message>
        <source>city.txt holds no places.</source>
        <translation>city.txt ne contient aucun lieu.</translation>
    </message>
    <message>
        <source>Historic.txt cannot be read.</source>
        <translation>Historic.txt ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Historic.txt holds no zone lines.</source>
        <translation>Historic.txt ne contient aucune ligne de fuseau.</translation>
    </message>
    <message>
        <source>Historic.txt gives %1 error lines, the first:</source>
        <translation>Historic.txt donne %1 lignes d&apos;erreur, les premières :</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use, among them places you use: %3.</source>
        <translation>elles ne contiennent plus %1 des %2 lieux des tables utilisées, dont des lieux que vous utilisez : %3.</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use.</source>
        <translation>elles ne contiennent plus %1 des %2 lieux des tables utilisées.</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use, among them places you use: %3</source>
        <translation>ne contiennent plus %1 des %2 lieux des tables utilisées, dont des lieux que vous utilisez : %3</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use</source>
        <translation>ne contiennent plus %1 des %2 lieux des tables utilisées</translation>
    </message>
    <message>
        <source>The time zone tables (ver. %1) %2.</source>
        <translation>Les tables de fuseaux horaires (version %1) %2.</translation>
    </message>
    <message>
        <source>The notes of this version:</source>
        <translation>Les notes de cette version :</translation>
    </message>
    <message>
        <source>The server gives no notes for this version.</source>
        <translation>Le serveur ne donne aucune note pour cette version.</translation>
    </message>
    <message>
        <source>(and %1 more lines)</source>
        <translation>(et %1 lignes de plus)</translation>
    </message>
    <message>
        <source>Install them anyway?</source>
        <translation>Les installer quand même ?</translation>
    </message>
    <message>
        <source>the tables in use could not be backed up (%1).</source>
        <translation>les tables utilisées n&apos;ont pas pu être sauvegardées (%1).</translation>
    </message>
    <message>
        <source>The download of %1 was cancelled.</source>
        <translation>Le téléchargement de %1 a été annulé.</translation>
    </message>
    <message>
        <source>The download of %1 timed out: the exchange with the server did not finish within %2 seconds.</source>
        <translation>Le téléchargement de %1 a expiré : l&apos;échange avec le serveur ne s&apos;est pas terminé en %2 secondes.</translation>
    </message>
    <message>
        <source>The download of %1 was refused: the file is larger than %2 bytes.</source>
        <translation>Le téléchargement de %1 a été refusé : le fichier dépasse %2 octets.</translation>
    </message>
    <message>
        <source>The download of %1 timed out: no data for %2 seconds.</source>
        <translation>Le téléchargement de %1 a expiré : aucune donnée pendant %2 secondes.</translation>
    </message>
    <message>
        <source>The download of %1 failed: more than %2 redirects.</source>
        <translation>Le téléchargement de %1 a échoué : plus de %2 redirections.</translation>
    </message>
    <message>
        <source>The download of %1 failed: the connection closed after %2 of %3 bytes.</source>
        <translation>Le téléchargement de %1 a échoué : la connexion s&apos;est fermée après %2 octets sur %3.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2.</source>
        <translation>Le téléchargement de %1 a échoué : %2.</translation>
    </message>
    <message>
        <source>the zone %1 of %2 is not in %3</source>
        <translation>le fuseau %1 de %2 n&apos;est pas dans %3</translation>
    </message>
    <message>
        <source>the city list of %1 holds no places</source>
        <translation>la liste des villes de %1 ne contient aucun lieu</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>aucun dossier temporaire</translation>
    </message>
    <message>
        <source>the city list could not be written: %1</source>
        <translation>la liste des villes n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>the converted table could not be fitted to the engine: %1</source>
        <translation>la table convertie n&apos;a pas pu être adaptée au programme : %1</translation>
    </message>
    <message>
        <source>the converted table could not be written: %1</source>
        <translation>la table convertie n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>the converted table is not usable: %1</source>
        <translation>la table convertie n&apos;est pas utilisable : %1</translation>
    </message>
    <message>
        <source>the converted table disagrees with the compiled zones of %1: %2</source>
        <translation>la table convertie ne concorde pas avec les fuseaux compilés de %1 : %2</translation>
    </message>
    <message>
        <source>another program is installing tables in %1</source>
        <translation>un autre programme est en train d&apos;installer des tables dans %1</translation>
    </message>
    <message>
        <source>the tables in %1 cannot be written: %2</source>
        <translation>les tables de %1 ne peuvent pas être écrites : %2</translation>
    </message>
    <message>
        <source>the tables in %1 could not be replaced: %2</source>
        <translation>les tables de %1 n&apos;ont pas pu être remplacées : %2</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; has no time zone data. The system time zone is at %2 now.</source>
        <translation>L&apos;entrée 1 « %1 » n&apos;a pas de données de fuseau horaire. Le fuseau horaire du système est actuellement à %2.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; has no time zone data. The system time zone %2 is at %3 now.</source>
        <translation>L&apos;entrée 1 « %1 » n&apos;a pas de données de fuseau horaire. Le fuseau horaire du système %2 est actuellement à %3.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; is at %2 now. The system time zone is at %3 now. All clocks show the right time; offsets from your own place follow entry 1.</source>
        <translation>L&apos;entrée 1 « %1 » est actuellement à %2. Le fuseau horaire du système est actuellement à %3. Toutes les horloges indiquent l&apos;heure juste ; les décalages par rapport à votre lieu suivent l&apos;entrée 1.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; is at %2 now. The system time zone %3 is at %4 now. All clocks show the right time; offsets from your own place follow entry 1.</source>
        <translation>L&apos;entrée 1 « %1 » est actuellement à %2. Le fuseau horaire du système %3 est actuellement à %4. Toutes les horloges indiquent l&apos;heure juste ; les décalages par rapport à votre lieu suivent l&apos;entrée 1.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Fatal error trying to read the flags from %1</source>
        <translation>Erreur fatale en lisant les drapeaux de %1</translation>
    </message>
    <message>
        <source>Unexpected sorting error, the program terminates</source>
        <translation>Erreur de tri inattendue, le programme s&apos;arrête</translation>
    </message>
    <message>
        <source>Error while saving Timezone.ini : %1</source>
        <translation>Erreur lors de l&apos;enregistrement de Timezone.ini : %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>No place with index %1</source>
        <translation>Aucun lieu d&apos;indice %1</translation>
    </message>
    <message>
        <source>No historic data for %1</source>
        <translation>Aucune donnée historique pour %1</translation>
    </message>
    <message>
        <source>The zone lines of %1 do not end with max</source>
        <translation>Les lignes de fuseau de %1 ne se terminent pas par max</translation>
    </message>
    <message>
        <source>%1 has no zone line %2</source>
        <translation>%1 n&apos;a pas de ligne de fuseau %2</translation>
    </message>
    <message>
        <source>Format number %1 out of range</source>
        <translation>Numéro de format %1 hors limites</translation>
    </message>
    <message>
        <source>More than %1 parts in time format &quot;%2&quot;</source>
        <translation>Plus de %1 parties dans le format d&apos;heure « %2 »</translation>
    </message>
    <message>
        <source>Overflow: offset %1</source>
        <translation>Dépassement : décalage %1</translation>
    </message>
    <message>
        <source>%1 in %2 is not a picture</source>
        <translation>%1 dans %2 n&apos;est pas une image</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 flag rows</source>
        <translation>%1 ligne %2 : plus de %3 lignes de drapeaux</translation>
    </message>
    <message>
        <source>File not found or not readable: %1</source>
        <translation>Fichier introuvable ou illisible : %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>Impossible de remplacer %1</translation>
    </message>
    <message>
        <source>Not a country table of the map: %1</source>
        <translation>Pas une table des pays de la carte : %1</translation>
    </message>
    <message>
        <source>More than 2000 places named in %1</source>
        <translation>Plus de 2000 lieux nommés dans %1</translation>
    </message>
    <message>
        <source>The time server gives %1 UTC, %2 from this computer&apos;s clock: more than a day, which is more likely a fault of the server than of the clock.</source>
        <translation>Le serveur de temps donne %1 UTC, soit %2 par rapport à l&apos;horloge de cet ordinateur : plus d&apos;un jour, ce qui vient plus probablement d&apos;une erreur du serveur que de l&apos;horloge.</translation>
    </message>
    <message>
        <source>+%1 day %2</source>
        <translation>+%1 jour %2</translation>
    </message>
    <message>
        <source>+%1 days %2</source>
        <translation>+%1 jours %2</translation>
    </message>
    <message>
        <source>-%1 day %2</source>
        <translation>-%1 jour %2</translation>
    </message>
    <message>
        <source>-%1 days %2</source>
        <translation>-%1 jours %2</translation>
    </message>
</context>
<context>
    <name>chronivo::ErrorBoundary</name>
    <message>
        <source>Error in %1 : %2</source>
        <translation>Erreur dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>chronivo::FavoriteEditWindow</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Click to select the city</source>
        <translation>Cliquer pour choisir la ville</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Modifier le favori</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>Ajouter un favori</translation>
    </message>
    <message>
        <source>You need to name the Favorite and select a city first</source>
        <translation>Donnez d&apos;abord un nom au favori et choisissez une ville</translation>
    </message>
</context>
<context>
    <name>chronivo::FavoritesWindow</name>
    <message>
        <source>Manage Favorite Cities/Friends/Family</source>
        <translation>Gérer les favoris : villes, amis, famille</translation>
    </message>
    <message>
        <source>Favorite Cities</source>
        <translation>Villes favorites</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>&amp;Add Favorite</source>
        <translation>&amp;Ajouter un favori</translation>
    </message>
    <message>
        <source>&amp;Edit Favorite</source>
        <translation>&amp;Modifier le favori</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>En&amp;registrer la liste</translation>
    </message>
    <message>
        <source>Save favorites in text file</source>
        <translation>Enregistrer les favoris dans un fichier texte</translation>
    </message>
    <message>
        <source>O&amp;pen List</source>
        <translation>Ouvr&amp;ir une liste</translation>
    </message>
    <message>
        <source>Open favorites from previous text file</source>
        <translation>Ouvrir les favoris d&apos;un fichier texte enregistré</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <translation>A&amp;nnuler les modifications</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t define more than 300 Favorite cities</source>
        <translation>Désolé, vous ne pouvez pas définir plus de 300 favoris</translation>
    </message>
    <message>
        <source>Do you want to remove the Favorite &apos;%1&apos; ?</source>
        <translation>Voulez-vous supprimer le favori « %1 » ?</translation>
    </message>
    <message>
        <source>You can&apos;t move the first city up</source>
        <translation>La première ville ne peut pas monter davantage</translation>
    </message>
    <message>
        <source>You can&apos;t move the last city down</source>
        <translation>La dernière ville ne peut pas descendre davantage</translation>
    </message>
    <message>
        <source>Do you want to remove all the entries of the list, to have a blank list?</source>
        <translation>Voulez-vous supprimer toutes les entrées pour repartir d&apos;une liste vide ?</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 could not be found</source>
        <translation>Le fichier %1 est introuvable</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>You have to select a city first before you can Edit it.</source>
        <translation>Choisissez d&apos;abord la ville à modifier.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can remove it.</source>
        <translation>Choisissez d&apos;abord la ville à supprimer.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can move it up</source>
        <translation>Choisissez d&apos;abord la ville à faire monter.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can move it down.</source>
        <translation>Choisissez d&apos;abord la ville à faire descendre.</translation>
    </message>
</context>
<context>
    <name>chronivo::FileDialogs</name>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>Le fichier %1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>chronivo::FlagLoading</name>
    <message>
        <source>There was a sorting error in the FLAG.INF file, &apos;%1&apos; should be before &apos;%2&apos;. This could happen if the sorting order is different in your computer than the authors computer. Click OK and the files will be sorted automatically.</source>
        <translation>Le fichier FLAG.INF est mal trié : « %1 » devrait précéder « %2 ». Cela peut arriver si votre ordinateur ne trie pas comme celui des auteurs. Cliquez sur OK et les fichiers seront triés automatiquement.</translation>
    </message>
</context>
<context>
    <name>chronivo::HelpWindow</name>
    <message>
        <source>Chronivo Help</source>
        <translation>Aide de Chronivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>index.html</source>
        <extracomment>The file name of the help page written in this language, in the program&apos;s help folder.</extracomment>
        <translation>index.fr.html</translation>
    </message>
</context>
<context>
    <name>chronivo::LanguagesWindow</name>
    <message>
        <source>Choose Language for Weekday/Month</source>
        <translation>Langue des jours et des mois</translation>
    </message>
    <message>
        <source>Installed Languages to choose from:</source>
        <translation>Langues installées disponibles :</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>chronivo::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>T&amp;imezone Info</source>
        <translation>&amp;Infos fuseaux</translation>
    </message>
    <message>
        <source>Changes...</source>
        <translation>Changements...</translation>
    </message>
    <message>
        <source>Which places&apos; clocks change, and how</source>
        <translation>Les lieux dont l&apos;heure change, et comment</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Masquer cette ligne</translation>
    </message>
    <message>
        <source>Daylight Saving active:</source>
        <translation>Heure d&apos;été en vigueur :</translation>
    </message>
    <message>
        <source>Entry 1 differs from the system time zone</source>
        <translation>L&apos;entrée 1 diffère du fuseau système</translation>
    </message>
    <message>
        <source>Click to select from list</source>
        <translation>Cliquer pour choisir dans la liste</translation>
    </message>
    <message>
        <source>Flag of country/state</source>
        <translation>Drapeau du pays/de l&apos;État</translation>
    </message>
    <message>
        <source>Show if city is on DST (readonly)</source>
        <translation>Indique si la ville est à l&apos;heure d&apos;été (lecture seule)</translation>
    </message>
    <message>
        <source>Check to show am/pm</source>
        <translation>Cocher pour afficher am/pm</translation>
    </message>
    <message>
        <source>Use AM/PM</source>
        <translation>Utiliser AM/PM</translation>
    </message>
    <message>
        <source>Uncheck for distinct cities only</source>
        <translation>Décocher pour une seule ville par fuseau</translation>
    </message>
    <message>
        <source>Use all cities</source>
        <translation>Toutes les villes</translation>
    </message>
    <message>
        <source>R&amp;un clocks</source>
        <translation>Dé&amp;marrer les horloges</translation>
    </message>
    <message>
        <source>St&amp;op Clocks</source>
        <translation>Arrê&amp;ter les horloges</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>Entry 1: tables older than this computer&apos;s %1</source>
        <translation>Entrée 1 : tables antérieures à la %1 locale</translation>
    </message>
    <message>
        <source>
Entry 1 is in the system&apos;s zone, but the time-zone tables (%1) are older than this computer&apos;s time-zone database (%2).</source>
        <translation>
L&apos;entrée 1 est dans le fuseau du système, mais les tables de fuseaux horaires (%1) sont plus anciennes que la base de fuseaux horaires de cet ordinateur (%2).</translation>
    </message>
    <message>
        <source>daylight saving time</source>
        <translation>heure d&apos;été</translation>
    </message>
    <message>
        <source>standard time</source>
        <translation>heure normale</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t change the GMT/UTC time entry</source>
        <translation>Désolé, l&apos;entrée GMT/UTC ne peut pas être modifiée</translation>
    </message>
    <message>
        <source>This computer&apos;s time-zone database (%1) is newer than the time zone tables (%2).

Yes: take the tables from this computer&apos;s database.
No: check the home site instead.</source>
        <translation>La base de fuseaux horaires de cet ordinateur (%1) est plus récente que les tables de fuseaux horaires (%2).

Oui : reprendre les tables de la base de cet ordinateur.
Non : consulter plutôt le site de Chronivo.</translation>
    </message>
    <message>
        <source>Chronivo is written by the Chronivo developers; new versions and tables are at %1</source>
        <translation>Chronivo est écrit par les développeurs de Chronivo ; nouvelles versions et tables sur %1</translation>
    </message>
    <message>
        <source>Questions and problems: %1support.html</source>
        <translation>Questions et problèmes : %1support.html</translation>
    </message>
    <message>
        <source>Web page not opened, URL failed</source>
        <translation>Page web non ouverte, l&apos;adresse a échoué</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>T&amp;ime Calculator</source>
        <translation>&amp;Calculateur d&apos;heures</translation>
    </message>
    <message>
        <source>&amp;Save Report As...</source>
        <translation>&amp;Enregistrer le rapport sous...</translation>
    </message>
    <message>
        <source>C&amp;alendar</source>
        <translation>Ca&amp;lendrier</translation>
    </message>
    <message>
        <source>&amp;Planner for Many Places</source>
        <translation>&amp;Planificateur multi-lieux</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;World Map</source>
        <translation>&amp;Carte du monde</translation>
    </message>
    <message>
        <source>&amp;Calculate map colors</source>
        <translation>Calculer les co&amp;uleurs de la carte</translation>
    </message>
    <message>
        <source>D&amp;ownload Time Zone Changes</source>
        <translation>&amp;Télécharger les changements de fuseaux</translation>
    </message>
    <message>
        <source>Check &amp;System Time Zone</source>
        <translation>Vérifier le fuseau du &amp;système</translation>
    </message>
    <message>
        <source>&amp;Time Synchronization</source>
        <translation>S&amp;ynchronisation de l&apos;heure</translation>
    </message>
    <message>
        <source>&amp;Home page</source>
        <translation>Site &amp;web</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Entry 1 is your own location. If you change it to something wrong,  all times in the program might change. Make sure your PC&apos;s time corresponds to this entry. Are you sure that you want to do that?</source>
        <translation>L&apos;entrée 1 est votre propre lieu. Si vous la remplacez par un lieu erroné, toutes les heures du programme peuvent changer. Vérifiez que l&apos;heure de votre ordinateur correspond à cette entrée. Voulez-vous vraiment la modifier ?</translation>
    </message>
    <message>
        <source>Select City instead of &apos;%1 %2&apos;</source>
        <translation>Choisir une ville à la place de « %1 %2 »</translation>
    </message>
    <message>
        <source> (but INI file shows it is version %1)</source>
        <translation> (mais le fichier INI indique la version %1)</translation>
    </message>
    <message>
        <source>This is version %1 of Chronivo. Timezone table version %2.</source>
        <translation>Ceci est la version %1 de Chronivo. Version de la table des fuseaux : %2.</translation>
    </message>
    <message>
        <source>***  Unknown entry, please reselect  ***</source>
        <translation>***  Entrée inconnue, veuillez la choisir de nouveau  ***</translation>
    </message>
</context>
<context>
    <name>chronivo::MapColorWindow</name>
    <message>
        <source>Calculate Map Colors</source>
        <translation>Calculer les couleurs de la carte</translation>
    </message>
    <message>
        <source>Now!</source>
        <translation>Maintenant !</translation>
    </message>
    <message>
        <source>Put current date and time above</source>
        <translation>Reporter la date et l&apos;heure actuelles ci-dessus</translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>City for the above time</source>
        <translation>Ville de l&apos;heure ci-dessus</translation>
    </message>
    <message>
        <source>Show time for cities on the map as ...</source>
        <translation>Afficher l&apos;heure des villes sur la carte comme ...</translation>
    </message>
    <message>
        <source>Exact current time</source>
        <translation>Heure actuelle exacte</translation>
    </message>
    <message>
        <source>Time relative to the map generation time above</source>
        <translation>Heure relative à l&apos;heure de création de la carte ci-dessus</translation>
    </message>
    <message>
        <source>Use this form to calculate the map colors for the time and the place to the left. The default values show last map color generation. Choose below how time for cities on the map is shown</source>
        <translation>Ce formulaire calcule les couleurs de la carte pour l&apos;heure et le lieu à gauche. Les valeurs proposées sont celles du dernier calcul. Choisissez ci-dessous comment l&apos;heure des villes est affichée sur la carte</translation>
    </message>
    <message>
        <source>&amp;Calculate Map Colors</source>
        <translation>&amp;Calculer les couleurs de la carte</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Timezone not found</source>
        <translation>Fuseau horaire introuvable</translation>
    </message>
</context>
<context>
    <name>chronivo::MapWindow</name>
    <message>
        <source>World Map</source>
        <translation>Carte du monde</translation>
    </message>
    <message>
        <source>Sorry, country map was not found</source>
        <translation>Désolé, la carte des pays est introuvable</translation>
    </message>
    <message>
        <source>Sorry, city map was not found</source>
        <translation>Désolé, la carte des villes est introuvable</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Carte du monde</translation>
    </message>
    <message>
        <source>The regions coloured by their UTC offset, with the cities on them</source>
        <translation>Les régions colorées selon leur décalage UTC, avec leurs villes</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom (zoom in to rectangle you paint)</source>
        <translation>Zoom (agrandir sur le rectangle tracé)</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Pan (move map around)</source>
        <translation>Déplacer (faire glisser la carte)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom out a little further away from centre of map</source>
        <translation>S&apos;éloigner un peu du centre de la carte</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom in to get a little closer to centre of map</source>
        <translation>Se rapprocher un peu du centre de la carte</translation>
    </message>
    <message>
        <source>Full Extent</source>
        <translation>Carte entière</translation>
    </message>
    <message>
        <source>Resize to see whole map</source>
        <translation>Ajuster pour voir toute la carte</translation>
    </message>
    <message>
        <source>Save Map As...</source>
        <translation>Enregistrer la carte sous...</translation>
    </message>
    <message>
        <source>Save the map as shown as a picture (PNG)</source>
        <translation>Enregistrer la carte affichée en image (PNG)</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop.</translation>
    </message>
    <message>
        <source>Latitude of cursor position</source>
        <translation>Latitude de la position du pointeur</translation>
    </message>
    <message>
        <source>Longitude of cursor position</source>
        <translation>Longitude de la position du pointeur</translation>
    </message>
    <message>
        <source>Current time for city</source>
        <translation>Heure actuelle de la ville</translation>
    </message>
    <message>
        <source>GMT offset for city</source>
        <translation>Décalage GMT de la ville</translation>
    </message>
    <message>
        <source>Sunrise and sunset today at the pointer&apos;s position, in the local time of the city nearest to it</source>
        <translation>Lever et coucher du soleil aujourd&apos;hui à la position du pointeur, à l&apos;heure locale de la ville la plus proche</translation>
    </message>
    <message>
        <source>Sun at pointer:</source>
        <translation>Soleil au pointeur :</translation>
    </message>
    <message>
        <source>The UTC offsets of the regions in view and their colours</source>
        <translation>Les décalages UTC des régions visibles et leurs couleurs</translation>
    </message>
    <message>
        <source>F2: name of the region under the pointer, F11: export, F12: print</source>
        <translation>F2 : nom de la région sous le pointeur, F11 : exporter, F12 : imprimer</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Lat</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>Lon</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Degrees north (negative: south) to jump to</source>
        <translation>Degrés nord (négatif : sud) où aller</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Degrees east (negative: west) to jump to</source>
        <translation>Degrés est (négatif : ouest) où aller</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Aller</translation>
    </message>
    <message>
        <source>To jump to new lat/lon</source>
        <translation>Aller à la nouvelle latitude/longitude</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>Unselect to not show cities as yellow dot</source>
        <translation>Décocher pour ne pas afficher les villes en points jaunes</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Unselect to not show city names</source>
        <translation>Décocher pour ne pas afficher le nom des villes</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>Shade the side of the earth where it is night</source>
        <translation>Assombrir la face de la Terre où il fait nuit</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets the map came with; Map Colors shows those of any moment</source>
        <translation>Couleurs : les décalages UTC livrés avec la carte ; « Couleurs de la carte » montre ceux de tout moment</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets at %1 in %2 (daylight saving time)</source>
        <translation>Couleurs : les décalages UTC le %1 à %2 (heure d&apos;été)</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets at %1 in %2</source>
        <translation>Couleurs : les décalages UTC le %1 à %2</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <translation>Recherche en cours ...</translation>
    </message>
    <message>
        <source>Exporting the map to file ThisMap.bmp!</source>
        <translation>Exportation de la carte dans le fichier ThisMap.bmp !</translation>
    </message>
    <message>
        <source>Printing the map!</source>
        <translation>Impression de la carte !</translation>
    </message>
    <message>
        <source>The map was saved as %1</source>
        <translation>La carte a été enregistrée sous %1</translation>
    </message>
    <message>
        <source>The map could not be saved as %1: %2</source>
        <translation>Impossible d&apos;enregistrer la carte sous %1 : %2</translation>
    </message>
    <message>
        <source>Latitude was not filled out, please verify</source>
        <translation>La latitude n&apos;est pas renseignée, veuillez vérifier</translation>
    </message>
</context>
<context>
    <name>chronivo::MeetingPlannerWindow</name>
    <message>
        <source>Meeting Planner</source>
        <translation>Planificateur de réunion</translation>
    </message>
    <message>
        <source>Use this form to make meetings with people in other parts of the world. You will get a list of each hour from 0-24 for one city, compared to another city. Put working hours for each city and then a * in the output marks the possible meeting time.</source>
        <translation>Ce formulaire vous aide à organiser des réunions avec des personnes ailleurs dans le monde. Vous obtenez la liste des heures de 0 à 24 d&apos;une ville comparées à celles d&apos;une autre. Indiquez les heures de travail de chaque ville : un * dans le résultat marque les horaires de réunion possibles.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Heures de travail</translation>
    </message>
    <message>
        <source>City 1</source>
        <translation>Ville 1</translation>
    </message>
    <message>
        <source>City 2</source>
        <translation>Ville 2</translation>
    </message>
    <message>
        <source>Click to select city</source>
        <translation>Cliquer pour choisir la ville</translation>
    </message>
    <message>
        <source>Start available time</source>
        <translation>Début de la disponibilité</translation>
    </message>
    <message>
        <source>End available time</source>
        <translation>Fin de la disponibilité</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Générer le rapport</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source> (%1 %2 is taken as %3 %4)</source>
        <translation> (le %1 %2 est compté comme le %3 %4)</translation>
    </message>
</context>
<context>
    <name>chronivo::OptionsDialog</name>
    <message>
        <source>Year (2001)</source>
        <translation>Année (2001)</translation>
    </message>
    <message>
        <source>Year (01)</source>
        <translation>Année (01)</translation>
    </message>
    <message>
        <source>Month (January)</source>
        <translation>Mois (janvier)</translation>
    </message>
    <message>
        <source>Month (Jan)</source>
        <translation>Mois (janv.)</translation>
    </message>
    <message>
        <source>Month (01)</source>
        <translation>Mois (01)</translation>
    </message>
    <message>
        <source>Day in month (05)</source>
        <translation>Jour du mois (05)</translation>
    </message>
    <message>
        <source>Day in month (5)</source>
        <translation>Jour du mois (5)</translation>
    </message>
    <message>
        <source>Day in month ( 5)</source>
        <translation>Jour du mois ( 5)</translation>
    </message>
    <message>
        <source>Weekday (Monday)</source>
        <translation>Jour de la semaine (lundi)</translation>
    </message>
    <message>
        <source>Weekday (Mon)</source>
        <translation>Jour de la semaine (lun.)</translation>
    </message>
    <message>
        <source>Time zone offset (-0600)</source>
        <translation>Décalage du fuseau (-0600)</translation>
    </message>
    <message>
        <source>Time zone acronym (CST)</source>
        <translation>Abréviation du fuseau (CST)</translation>
    </message>
    <message>
        <source>Delimited text is not formatted</source>
        <translation>Le texte entre apostrophes n&apos;est pas interprété</translation>
    </message>
    <message>
        <source>Hour (08)</source>
        <translation>Heure (08)</translation>
    </message>
    <message>
        <source>Hour (8)</source>
        <translation>Heure (8)</translation>
    </message>
    <message>
        <source>Minute (04)</source>
        <translation>Minute (04)</translation>
    </message>
    <message>
        <source>Minute (4)</source>
        <translation>Minute (4)</translation>
    </message>
    <message>
        <source>Second (03)</source>
        <translation>Seconde (03)</translation>
    </message>
    <message>
        <source>Second (3)</source>
        <translation>Seconde (3)</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Pages des options</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Here you can define your own names for each entry in the Main Window. You could define a different city name or a Person name or Place etc.</source>
        <translation>Vous pouvez donner ici votre propre nom à chaque entrée de la fenêtre principale : un autre nom de ville, le nom d&apos;une personne, d&apos;un lieu, etc.</translation>
    </message>
    <message>
        <source>Show GMT/UTC time in Main Window</source>
        <translation>Afficher l&apos;heure GMT/UTC dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Show entry %1 in Main Window</source>
        <translation>Afficher l&apos;entrée %1 dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Must be your own city/timezone!</source>
        <translation>Doit être votre propre ville/fuseau horaire !</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Current time based on your format:</source>
        <translation>Heure actuelle dans votre format :</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>Upper/lower case is important. Example:</source>
        <translation>Les majuscules et minuscules comptent. Exemple :</translation>
    </message>
    <message>
        <source>h:mm:ssa/p TZO (TZA) &apos;hours on&apos;  WWWW DD. MMMM YYYY</source>
        <translation>h:mm:ssa/p TZO (TZA) &apos;heures le&apos;  WWWW DD. MMMM YYYY</translation>
    </message>
    <message>
        <source>4:17:33p -0600 (CST) hours on Tuesday 12. December 2001</source>
        <translation>4:17:33p -0600 (CST) heures le mardi 12. décembre 2001</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Format des heures</translation>
    </message>
    <message>
        <source>Select am or 24 hour format</source>
        <translation>Choisir le format am/pm ou 24 heures</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 heures</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>How do you want to display the time? There are many ways to display the time, and here you can define exactly which format you want to use, either by selecting one of the predefined formats, or by typing it directly in the selected line. The simplest would be &apos;h:mm&apos; corresponding to &apos;11:45&apos;. Note that if you don&apos;t include some literal which shows which day you are talking about, you will have difficulty determining which day a certain time belongs to.

Please note that Uppercase/Lowercase is important, for instance &apos;H:MM&apos; will be translated to &apos;H:02&apos; because &apos;H&apos; is not translated, while &apos;MM&apos; is the month specified in 2 digits. If you want to avoid translation of some text, delimit it with &apos;-delimiters.</source>
        <translation>Comment voulez-vous afficher l&apos;heure ? Il existe de nombreuses façons, et vous définissez ici exactement le format à utiliser, soit en choisissant un format prédéfini, soit en le saisissant directement dans la ligne choisie. Le plus simple est « h:mm », soit « 11:45 ». Si le format n&apos;indique pas de quel jour il s&apos;agit, il sera difficile de savoir à quel jour appartient une heure.

Les majuscules et minuscules comptent : « H:MM » donne par exemple « H:02 », car « H » n&apos;est pas remplacé alors que « MM » est le mois sur 2 chiffres. Pour qu&apos;un texte ne soit pas remplacé, placez-le entre apostrophes (&apos;).</translation>
    </message>
    <message>
        <source>Historic Report</source>
        <translation>Rapport historique</translation>
    </message>
    <message>
        <source>GMT/UTC format</source>
        <translation>Format GMT/UTC</translation>
    </message>
    <message>
        <source>Timezone format</source>
        <translation>Format du fuseau horaire</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>From year (optional)</source>
        <translation>À partir de l&apos;année (facultatif)</translation>
    </message>
    <message>
        <source>To year (optional)</source>
        <translation>Jusqu&apos;à l&apos;année (facultatif)</translation>
    </message>
    <message>
        <source>Historic Report formats</source>
        <translation>Formats du rapport historique</translation>
    </message>
    <message>
        <source>Historic report</source>
        <translation>Rapport historique</translation>
    </message>
    <message>
        <source>Main Window cities</source>
        <translation>Villes de la fenêtre principale</translation>
    </message>
    <message>
        <source>City Background</source>
        <translation>Fond des villes</translation>
    </message>
    <message>
        <source>Time Background</source>
        <translation>Fond des heures</translation>
    </message>
    <message>
        <source>City Text</source>
        <translation>Texte des villes</translation>
    </message>
    <message>
        <source>Time Text</source>
        <translation>Texte des heures</translation>
    </message>
    <message>
        <source>City Font</source>
        <translation>Police des villes</translation>
    </message>
    <message>
        <source>Time Font</source>
        <translation>Police des heures</translation>
    </message>
    <message>
        <source>Sample Text</source>
        <translation>Exemple de texte</translation>
    </message>
    <message>
        <source>City sample</source>
        <translation>Exemple pour les villes</translation>
    </message>
    <message>
        <source>Time sample</source>
        <translation>Exemple pour les heures</translation>
    </message>
    <message>
        <source>Fonts and colours</source>
        <translation>Polices et couleurs</translation>
    </message>
    <message>
        <source>First day of week</source>
        <translation>Premier jour de la semaine</translation>
    </message>
    <message>
        <source>Get system literals</source>
        <translation>Reprendre les noms du système</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>C&amp;onseil</translation>
    </message>
    <message>
        <source>The Weekday and Month literals are used in Chronivo when displaying Date and Time strings, and in the Calendar. By clicking on &apos;Get system literals&apos; you can get them automatically selecting your language of preference. If you are very patient, you could also type them in yourself one by one.</source>
        <translation>Chronivo utilise les noms des jours et des mois pour afficher les dates et les heures, ainsi que dans le calendrier. En cliquant sur « Reprendre les noms du système », vous les obtenez automatiquement dans la langue de votre choix. Avec un peu de patience, vous pouvez aussi les saisir un par un.</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Use Automatic Download (uncheck if you don&apos;t want automatic checking of program version and timezone tables version via internet) - Recommended</source>
        <translation>Téléchargement automatique (décocher pour ne pas vérifier automatiquement par Internet la version du programme et des tables de fuseaux horaires) – recommandé</translation>
    </message>
    <message>
        <source>Take this computer&apos;s time-zone database at start when it is newer than the time zone tables</source>
        <translation>Au démarrage, reprendre la base de fuseaux horaires de cet ordinateur si elle est plus récente que les tables de fuseaux horaires</translation>
    </message>
    <message>
        <source>Flag Use in Main Window</source>
        <translation>Drapeaux dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Show country flag</source>
        <translation>Afficher le drapeau du pays</translation>
    </message>
    <message>
        <source>Show State flag (or local flag)</source>
        <translation>Afficher le drapeau de l&apos;État (ou le drapeau local)</translation>
    </message>
    <message>
        <source>Show clock changes coming within</source>
        <translation>Afficher les changements d&apos;heure dans les</translation>
    </message>
    <message>
        <source>days (0: never)</source>
        <translation>jours (0 : jamais)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Entry 1 is your own location. If you change it to something wrong,  all times in the program might change. Make sure your PC&apos;s time corresponds to this entry. Are you sure that you want to do that?</source>
        <translation>L&apos;entrée 1 est votre propre lieu. Si vous la remplacez par un lieu erroné, toutes les heures du programme peuvent changer. Vérifiez que l&apos;heure de votre ordinateur correspond à cette entrée. Voulez-vous vraiment la modifier ?</translation>
    </message>
    <message>
        <source>This hourglass is not really clickable, but the same hourglass in Time Zone Information screen is, and will give you a list of all DST changes for the selected city from about 1850 to today. The list shows the GMT time and then corresponding time in the selected city, for each DST change. Note that the format of the GMT time and the city itself are taken from the two input fields on this screen.</source>
        <translation>Ce sablier n&apos;est pas cliquable, mais le même sablier dans la fenêtre « Informations sur le fuseau horaire » l&apos;est : il donne la liste de tous les changements d&apos;heure de la ville choisie, d&apos;environ 1850 à aujourd&apos;hui. Pour chaque changement, la liste montre l&apos;heure GMT puis l&apos;heure correspondante dans la ville. Le format de l&apos;heure GMT et celui de la ville viennent des deux champs de cette page.</translation>
    </message>
</context>
<context>
    <name>chronivo::PlacesPlannerWindow</name>
    <message>
        <source>Planner for Many Places</source>
        <translation>Planificateur multi-lieux</translation>
    </message>
    <message>
        <source>Date at the first place:</source>
        <translation>Date au premier lieu :</translation>
    </message>
    <message>
        <source>Hours at every place</source>
        <translation>Heures dans chaque lieu</translation>
    </message>
    <message>
        <source>One row a place, one column an hour at the first place</source>
        <translation>Une ligne par lieu, une colonne par heure au premier lieu</translation>
    </message>
    <message>
        <source>Working hours of the chosen place:</source>
        <translation>Heures de travail du lieu choisi :</translation>
    </message>
    <message>
        <source>Working hours of the chosen place: from</source>
        <translation>Heures de travail du lieu choisi : de</translation>
    </message>
    <message>
        <source>Working hours of the chosen place: to</source>
        <translation>Heures de travail du lieu choisi : à</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>&amp;Add place...</source>
        <translation>&amp;Ajouter un lieu...</translation>
    </message>
    <message>
        <source>&amp;Main window&apos;s places</source>
        <translation>Lieux de la fenêtre &amp;principale</translation>
    </message>
    <message>
        <source>&amp;Favorites&apos; places</source>
        <translation>Lieux des &amp;favoris</translation>
    </message>
    <message>
        <source>The &amp;Favorites</source>
        <translation>&amp;Les favoris</translation>
    </message>
    <message>
        <source>From a &amp;List File...</source>
        <translation>Depuis un fic&amp;hier de liste...</translation>
    </message>
    <message>
        <source>&amp;Remove place</source>
        <translation>&amp;Retirer le lieu</translation>
    </message>
    <message>
        <source>&amp;Copy hour</source>
        <translation>&amp;Copier l&apos;heure</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places. Leave out its last %2 to add these?</source>
        <translation>Le planificateur affiche jusqu&apos;à %1 lieux. Retirer ses %2 derniers pour ajouter ceux-ci ?</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places.</source>
        <translation>Le planificateur affiche jusqu&apos;à %1 lieux.</translation>
    </message>
    <message>
        <source>The favorites name no places.</source>
        <translation>Les favoris ne contiennent aucun lieu.</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places: the favorites&apos; last %2 are left out.</source>
        <translation>Le planificateur affiche jusqu&apos;à %1 lieux : les %2 derniers favoris sont laissés de côté.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Add places to plan a call across them.</source>
        <translation>Ajoutez des lieux pour planifier un appel entre eux.</translation>
    </message>
    <message>
        <source>The clocks moved by %1 since the hour before</source>
        <translation>L&apos;heure a changé de %1 depuis l&apos;heure précédente</translation>
    </message>
    <message>
        <source>Working hours in every place (at the first place): %1</source>
        <translation>Heures de travail dans tous les lieux (au premier lieu) : %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
</context>
<context>
    <name>chronivo::ReportEditor</name>
    <message>
        <source>The report could not be written to %1</source>
        <translation>Impossible d&apos;écrire le rapport dans %1</translation>
    </message>
    <message>
        <source>No text editor could be started. The report is in %1</source>
        <translation>Aucun éditeur de texte n&apos;a pu être lancé. Le rapport se trouve dans %1</translation>
    </message>
    <message>
        <source>Sorry, you haven&apos;t created any report yet, please use Time Calculator first</source>
        <translation>Désolé, vous n&apos;avez encore créé aucun rapport ; utilisez d&apos;abord le calculateur d&apos;heures</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>Impossible d&apos;enregistrer le rapport sous %1 : %2</translation>
    </message>
    <message>
        <source>the report %1 could not be read</source>
        <translation>impossible de lire le rapport %1</translation>
    </message>
</context>
<context>
    <name>chronivo::SearchWindow</name>
    <message>
        <source>You have to select a time zone to see information about it.
Hint: type a city above and click Search and then select from the list below.</source>
        <translation>Choisissez un fuseau horaire pour en voir les informations.
Astuce : saisissez une ville ci-dessus, cliquez sur Rechercher, puis choisissez dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>Please select which city to replace, don&apos;t type it</source>
        <translation>Veuillez choisir la ville à remplacer au lieu de la saisir</translation>
    </message>
    <message>
        <source>Search City</source>
        <translation>Rechercher une ville</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Search text in cities, countries and islands</source>
        <translation>Rechercher le texte dans les villes, pays et îles</translation>
    </message>
    <message>
        <source>Exact accents</source>
        <translation>Accents exacts</translation>
    </message>
    <message>
        <source>Find á only where á is typed</source>
        <translation>Ne trouver « á » que si « á » est saisi</translation>
    </message>
    <message>
        <source>Islands</source>
        <translation>Îles</translation>
    </message>
    <message>
        <source>Search islands only</source>
        <translation>Rechercher uniquement les îles</translation>
    </message>
    <message>
        <source>Use all cities</source>
        <translation>Toutes les villes</translation>
    </message>
    <message>
        <source>Uncheck=search distinct</source>
        <translation>Décoché : une seule ville par fuseau</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Lieux trouvés</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Get details sel.city</source>
        <translation>Détails de la ville choisie</translation>
    </message>
    <message>
        <source>Jump to map with sel.city centered</source>
        <translation>Aller à la carte, centrée sur la ville choisie</translation>
    </message>
    <message>
        <source>Jump to map</source>
        <translation>Aller à la carte</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélectionner</translation>
    </message>
    <message>
        <source>Select city</source>
        <translation>Choisir la ville</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Select which city to replace</source>
        <translation>Choisir la ville à remplacer</translation>
    </message>
    <message>
        <source>instead of</source>
        <translation>à la place de</translation>
    </message>
    <message>
        <source>Select instead of city to the right</source>
        <translation>Choisir à la place de la ville à droite</translation>
    </message>
    <message>
        <source>Select instead of</source>
        <translation>Choisir à la place de</translation>
    </message>
    <message>
        <source>The main window&apos;s row the selected city replaces</source>
        <translation>La ligne de la fenêtre principale que remplace la ville choisie</translation>
    </message>
    <message>
        <source>You have to load the map once before island search is possible</source>
        <translation>La carte doit être chargée une fois avant de pouvoir rechercher des îles</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was found on the map, probably it is an island. Do you want to jump there?</source>
        <translation>« %1 » a été trouvé sur la carte, c&apos;est probablement une île. Voulez-vous y aller ?</translation>
    </message>
    <message>
        <source>Untick &apos;Exact accents&apos; so that for instance &apos;Bogota&apos; also finds &apos;Bogotá&apos;.</source>
        <translation>Décochez « Accents exacts » pour que par exemple « Bogota » trouve aussi « Bogotá ».</translation>
    </message>
    <message>
        <source>You must select a city before you can see it on the world map</source>
        <translation>Choisissez une ville pour la voir sur la carte du monde</translation>
    </message>
    <message>
        <source>You didn&apos;t click on an entry to select it.</source>
        <translation>Vous n&apos;avez cliqué sur aucune entrée.</translation>
    </message>
</context>
<context>
    <name>chronivo::SelectZoneWindow</name>
    <message>
        <source>Select City</source>
        <translation>Choisir une ville</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélectionner</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Infos</translation>
    </message>
    <message>
        <source>Jump to map from selected city</source>
        <translation>Aller à la carte depuis la ville choisie</translation>
    </message>
    <message>
        <source>You must select a city before you can see it on the world map.</source>
        <translation>Choisissez une ville pour la voir sur la carte du monde.</translation>
    </message>
</context>
<context>
    <name>chronivo::ServerCheck</name>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Téléchargement de %1 ...</translation>
    </message>
</context>
<context>
    <name>chronivo::SystemTzdata</name>
    <message>
        <source>Time-zone tables updated from %1 to %2 (this computer&apos;s time-zone database): %3 zone changed</source>
        <translation>Tables de fuseaux horaires mises à jour de %1 à %2 (base de fuseaux horaires de cet ordinateur) : %3 fuseau modifié</translation>
    </message>
    <message>
        <source>Time-zone tables updated from %1 to %2 (this computer&apos;s time-zone database): %3 zones changed</source>
        <translation>Tables de fuseaux horaires mises à jour de %1 à %2 (base de fuseaux horaires de cet ordinateur) : %3 fuseaux modifiés</translation>
    </message>
    <message>
        <source>This computer&apos;s time-zone database %1 was not taken, the tables stay at %2: %3</source>
        <translation>La base de fuseaux horaires %1 de cet ordinateur n&apos;a pas été reprise, les tables restent en %2 : %3</translation>
    </message>
</context>
<context>
    <name>chronivo::TableInfoWindow</name>
    <message>
        <source>Time Zone Table changes</source>
        <translation>Changements de la table des fuseaux horaires</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>chronivo::TimeCalculatorWindow</name>
    <message>
        <source>Time Calculator</source>
        <translation>Calculateur d&apos;heures</translation>
    </message>
    <message>
        <source>Use this form to find out what the time is in one or several other places, given the time and the place to the left. The default is your current place and time.</source>
        <translation>Ce formulaire indique l&apos;heure qu&apos;il est dans un ou plusieurs autres lieux, à partir de l&apos;heure et du lieu à gauche. Par défaut : votre lieu et l&apos;heure actuelle.</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sec</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Now!</source>
        <translation>Maintenant !</translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>City for the above time</source>
        <translation>Ville de l&apos;heure ci-dessus</translation>
    </message>
    <message>
        <source>Manage Favorites</source>
        <translation>Gérer les favoris</translation>
    </message>
    <message>
        <source>Make a list of your contacts in the world</source>
        <translation>Dresser la liste de vos contacts dans le monde</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Planificateur de réunion</translation>
    </message>
    <message>
        <source>Show possible online meeting</source>
        <translation>Afficher les réunions en ligne possibles</translation>
    </message>
    <message>
        <source>Many Places...</source>
        <translation>Plusieurs lieux...</translation>
    </message>
    <message>
        <source>Plan a meeting across many places</source>
        <translation>Planifier une réunion entre plusieurs lieux</translation>
    </message>
    <message>
        <source>Show time for ...</source>
        <translation>Afficher l&apos;heure pour ...</translation>
    </message>
    <message>
        <source>Single city</source>
        <translation>Une seule ville</translation>
    </message>
    <message>
        <source>Main Window cities</source>
        <translation>Villes de la fenêtre principale</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>All countries (distinct cities)</source>
        <translation>Tous les pays (une ville par fuseau)</translation>
    </message>
    <message>
        <source>Show DST start and end</source>
        <translation>Afficher le début et la fin de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Ordre de tri</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>GMT offset</source>
        <translation>Décalage GMT</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Ordre d&apos;origine</translation>
    </message>
    <message>
        <source>Daylight saving start date</source>
        <translation>Début de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>Daylight saving end date</source>
        <translation>Fin de l&apos;heure d&apos;été</translation>
    </message>
    <message>
        <source>ISO 3-letter country code</source>
        <translation>Code pays ISO à 3 lettres</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Générer le rapport</translation>
    </message>
    <message>
        <source>&amp;Yearly DST report</source>
        <translation>Rapport annuel de l&apos;heure d&apos;&amp;été</translation>
    </message>
    <message>
        <source>Report of DST for all cities with DST</source>
        <translation>Rapport de l&apos;heure d&apos;été de toutes les villes qui l&apos;appliquent</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Please type year</source>
        <translation>Veuillez saisir l&apos;année</translation>
    </message>
    <message>
        <source>Yearly Report</source>
        <translation>Rapport annuel</translation>
    </message>
    <message>
        <source> (%1 %2 is taken as %3 %4)</source>
        <translation> (le %1 %2 est compté comme le %3 %4)</translation>
    </message>
    <message>
        <source>Something is wrong with entry %1!</source>
        <translation>L&apos;entrée %1 pose problème !</translation>
    </message>
</context>
<context>
    <name>chronivo::TimeSyncWindow</name>
    <message>
        <source>Time Synchronization</source>
        <translation>Synchronisation de l&apos;heure</translation>
    </message>
    <message>
        <source>Time Server:</source>
        <translation>Serveur de temps :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Debug Output:</source>
        <translation>Journal :</translation>
    </message>
    <message>
        <source>&amp;Sync System Clock</source>
        <translation>&amp;Synchroniser l&apos;horloge système</translation>
    </message>
    <message>
        <source>&amp;Open Date/Time</source>
        <translation>&amp;Ouvrir date et heure</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>This desktop has no date and time settings that Chronivo knows how to open.</source>
        <translation>Ce bureau n&apos;a pas de réglages de date et d&apos;heure que Chronivo sache ouvrir.</translation>
    </message>
    <message>
        <source>connected to the time server</source>
        <translation>connecté au serveur de temps</translation>
    </message>
    <message>
        <source>error received: </source>
        <translation>erreur reçue : </translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>connexion fermée</translation>
    </message>
    <message>
        <source>closing connection</source>
        <translation>fermeture de la connexion</translation>
    </message>
    <message>
        <source>Type the URL of the server, e.g. %1</source>
        <translation>Saisissez l&apos;adresse du serveur, par ex. %1</translation>
    </message>
    <message>
        <source>Type server name</source>
        <translation>Nom du serveur</translation>
    </message>
    <message>
        <source>target: </source>
        <translation>cible : </translation>
    </message>
    <message>
        <source>opening connection</source>
        <translation>ouverture de la connexion</translation>
    </message>
    <message>
        <source>error received: not a server name</source>
        <translation>erreur reçue : ce n&apos;est pas un nom de serveur</translation>
    </message>
    <message>
        <source>sockets closed</source>
        <translation>sockets fermés</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 second behind the time server.</source>
        <translation>L&apos;horloge de cet ordinateur retardait de %1 seconde sur le serveur de temps.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 seconds behind the time server.</source>
        <translation>L&apos;horloge de cet ordinateur retardait de %1 secondes sur le serveur de temps.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 second behind the time server.</source>
        <translation>L&apos;horloge de cet ordinateur retarde de %1 seconde sur le serveur de temps.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 seconds behind the time server.</source>
        <translation>L&apos;horloge de cet ordinateur retarde de %1 secondes sur le serveur de temps.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 second ahead of the time server.</source>
        <translation>L&apos;horloge de cet ordinateur avançait de %1 seconde sur le serveur de temps.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 seconds ahead of the time server.</source>
        <translation>L&apos;horloge de cet ordinateur avançait de %1 secondes sur le serveur de temps.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 second ahead of the time server.</source>
        <translation>L&apos;horloge de cet ordinateur avance de %1 seconde sur le serveur de temps.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 seconds ahead of the time server.</source>
        <translation>L&apos;horloge de cet ordinateur avance de %1 secondes sur le serveur de temps.</translation>
    </message>
    <message>
        <source>The time server&apos;s answer was no valid time. The clock was not changed.</source>
        <translation>La réponse du serveur de temps n&apos;était pas une heure valide. L&apos;horloge n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Time passed not valid. Clock not synchronized</source>
        <translation>Heure reçue non valide. Horloge non synchronisée</translation>
    </message>
    <message>
        <source>beginning system clock synchronization</source>
        <translation>début de la synchronisation de l&apos;horloge système</translation>
    </message>
    <message>
        <source>system date (local) : 	</source>
        <translation>date du système (locale) : 	</translation>
    </message>
    <message>
        <source>synced date (GMT) : 	</source>
        <translation>date synchronisée (GMT) : 	</translation>
    </message>
    <message>
        <source>difference : 	</source>
        <translation>écart : 	</translation>
    </message>
    <message>
        <source>Time more than a day from the computer&apos;s clock. Clock not synchronized</source>
        <translation>Écart de plus d&apos;un jour avec l&apos;horloge de l&apos;ordinateur. Horloge non synchronisée</translation>
    </message>
    <message>
        <source>Time before synchronization:</source>
        <translation>Heure avant la synchronisation :</translation>
    </message>
    <message>
        <source>Time after synchronization:</source>
        <translation>Heure après la synchronisation :</translation>
    </message>
    <message>
        <source>setting this system&apos;s clock</source>
        <translation>réglage de l&apos;horloge du système</translation>
    </message>
    <message>
        <source>Clock synchronized successfully</source>
        <translation>Horloge synchronisée</translation>
    </message>
    <message>
        <source>Setting this system&apos;s clock failed. Clock not synchronized</source>
        <translation>Échec du réglage de l&apos;horloge du système. Horloge non synchronisée</translation>
    </message>
    <message>
        <source>Set the clock to this time anyway?</source>
        <translation>Régler quand même l&apos;horloge sur cette heure ?</translation>
    </message>
    <message>
        <source>The clock was set to the server&apos;s time.</source>
        <translation>L&apos;horloge a été réglée sur l&apos;heure du serveur.</translation>
    </message>
    <message>
        <source>The clock was not changed.</source>
        <translation>L&apos;horloge n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock agrees with the time server to the second.</source>
        <translation>L&apos;horloge de cet ordinateur concorde à la seconde près avec le serveur de temps.</translation>
    </message>
</context>
</TS>
