<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>chronivo::AppWindows</name>
    <message>
        <source>No time zone data for %1, see HistoricError.txt</source>
        <translation>Keine Zeitzonendaten für %1, siehe HistoricError.txt</translation>
    </message>
</context>
<context>
    <name>chronivo::CalendarWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Type year</source>
        <translation>Jahr eingeben</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>One month back</source>
        <translation>Einen Monat zurück</translation>
    </message>
    <message>
        <source>Return to current date</source>
        <translation>Zurück zum heutigen Datum</translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation>Einen Monat vor</translation>
    </message>
    <message>
        <source>Year must be numeric</source>
        <translation>Das Jahr muss eine Zahl sein</translation>
    </message>
</context>
<context>
    <name>chronivo::ChangeWords</name>
    <message>
        <source>Clocks go forward %1 on %2 at %3 (%4)</source>
        <translation>Die Uhren werden am %2 um %3 um %1 vorgestellt (%4)</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3 (%4)</source>
        <translation>Die Uhren werden am %2 um %3 um %1 zurückgestellt (%4)</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Weekday, day of the month and month, as in &quot;Sunday 14 March&quot;.</extracomment>
        <translation>%1, %2. %3</translation>
    </message>
    <message>
        <source>; from then the same time as %1</source>
        <translation>; danach dieselbe Uhrzeit wie in %1</translation>
    </message>
    <message>
        <source>; from then %1 ahead of %2</source>
        <translation>; danach %2 um %1 voraus</translation>
    </message>
    <message>
        <source>; from then %1 behind %2</source>
        <translation>; danach um %1 hinter %2 zurück</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 Stunde</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 Stunden</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 Minute</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
</context>
<context>
    <name>chronivo::CityInfo</name>
    <message>
        <source>DST start : </source>
        <translation>Beginn der Sommerzeit : </translation>
    </message>
    <message>
        <source>DST end : </source>
        <translation>Ende der Sommerzeit : </translation>
    </message>
    <message>
        <source>Country/Island : </source>
        <translation>Land/Insel : </translation>
    </message>
    <message>
        <source>Capital : </source>
        <translation>Hauptstadt : </translation>
    </message>
    <message>
        <source>City : </source>
        <translation>Stadt : </translation>
    </message>
    <message>
        <source>3-letter ISO country code : </source>
        <translation>Dreistelliger ISO-Ländercode : </translation>
    </message>
    <message>
        <source>Offset from GMT : </source>
        <translation>Abstand zu GMT : </translation>
    </message>
    <message>
        <source>Start Date rule : </source>
        <translation>Regel für den Beginn : </translation>
    </message>
    <message>
        <source>End Date rule : </source>
        <translation>Regel für das Ende : </translation>
    </message>
    <message>
        <source>No known daylight saving for this entry</source>
        <translation>Für diesen Eintrag ist keine Sommerzeit bekannt</translation>
    </message>
    <message>
        <source>Current time : </source>
        <translation>Aktuelle Uhrzeit : </translation>
    </message>
    <message>
        <source>Current offset from %1 : </source>
        <translation>Aktueller Abstand zu %1 : </translation>
    </message>
    <message>
        <source>Next clock change: </source>
        <translation>Nächste Zeitumstellung: </translation>
    </message>
    <message>
        <source>none in the next %1 years</source>
        <translation>keine in den nächsten %1 Jahren</translation>
    </message>
</context>
<context>
    <name>chronivo::CityInfoWindow</name>
    <message>
        <source>Time Zone Information</source>
        <translation>Zeitzoneninformation</translation>
    </message>
    <message>
        <source>Click for all timezone transitions since 1850</source>
        <translation>Klicken für alle Zeitumstellungen seit 1850</translation>
    </message>
    <message>
        <source>Historic Info</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Country flag</source>
        <translation>Landesflagge</translation>
    </message>
    <message>
        <source>State flag/local flag</source>
        <translation>Flagge des Bundesstaats/Ortsflagge</translation>
    </message>
    <message>
        <source>City has DST active</source>
        <translation>In der Stadt gilt Sommerzeit</translation>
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
        <translation>Die Zeitzone Ihres Systems entspricht:</translation>
    </message>
    <message>
        <source>Daylight Saving *is* active</source>
        <translation>Sommerzeit *ist* aktiv</translation>
    </message>
    <message>
        <source>Daylight Saving is *not* active</source>
        <translation>Sommerzeit ist *nicht* aktiv</translation>
    </message>
    <message>
        <source>GMT offset :  %1</source>
        <translation>Abstand zu GMT :  %1</translation>
    </message>
    <message>
        <source>Start date :  %1</source>
        <translation>Beginn :  %1</translation>
    </message>
    <message>
        <source>End date  :  %1</source>
        <translation>Ende  :  %1</translation>
    </message>
    <message>
        <source>No Daylight saving for this time zone</source>
        <translation>Keine Sommerzeit in dieser Zeitzone</translation>
    </message>
    <message>
        <source>Your Entry 1 &apos;%1&apos; corresponds to:</source>
        <translation>Ihr Eintrag 1 „%1“ entspricht:</translation>
    </message>
    <message>
        <source>No Daylight saving for this City</source>
        <translation>Keine Sommerzeit in dieser Stadt</translation>
    </message>
    <message>
        <source>The City &apos;%1&apos; has the time zone of your system (%2) and could be selected for Entry 1. But it is preferable to select the closest city to where you are.</source>
        <translation>Die Stadt „%1“ hat die Zeitzone Ihres Systems (%2) und könnte für Eintrag 1 gewählt werden. Besser ist es aber, die Stadt zu wählen, die Ihnen am nächsten liegt.</translation>
    </message>
    <message>
        <source>The City &apos;%1&apos; could be selected for Entry 1, because it matches the time zone of your system. But it is preferable to select the closest city to where you are.</source>
        <translation>Die Stadt „%1“ könnte für Eintrag 1 gewählt werden, da sie zur Zeitzone Ihres Systems passt. Besser ist es aber, die Stadt zu wählen, die Ihnen am nächsten liegt.</translation>
    </message>
    <message>
        <source>There is no City in Chronivo that matches the time zone of your system. This can happen because the system&apos;s time zone data get outdated with time.</source>
        <translation>Chronivo kennt keine Stadt, die zur Zeitzone Ihres Systems passt. Das kann vorkommen, wenn die Zeitzonendaten des Systems veraltet sind.</translation>
    </message>
    <message>
        <source>Your system time zone setting matches!</source>
        <translation>Die Zeitzoneneinstellung Ihres Systems stimmt überein!</translation>
    </message>
    <message>
        <source>Your system time zone settings don&apos;t match. You should select a different City for Entry 1, or maybe change the time zone of your system. %1</source>
        <translation>Die Zeitzoneneinstellungen Ihres Systems stimmen nicht überein. Wählen Sie eine andere Stadt für Eintrag 1 oder ändern Sie die Zeitzone Ihres Systems. %1</translation>
    </message>
    <message>
        <source>Entry 1 is &apos;%1&apos;, which has the time zone of your system, so the times Chronivo shows are right. If you live elsewhere in that time zone, you can select your own city for Entry 1 in the Main Window.</source>
        <translation>Eintrag 1 ist „%1“ und hat die Zeitzone Ihres Systems; die von Chronivo angezeigten Zeiten stimmen also. Wenn Sie an einem anderen Ort dieser Zeitzone wohnen, können Sie Ihre Stadt im Hauptfenster für Eintrag 1 wählen.</translation>
    </message>
    <message>
        <source>Your first action should be to select your city for Entry 1 in the Main Window. Until you do that, the times Chronivo shows for your place may be wrong. %1</source>
        <translation>Wählen Sie zuerst im Hauptfenster Ihre Stadt für Eintrag 1. Bis dahin können die Zeiten, die Chronivo für Ihren Ort anzeigt, falsch sein. %1</translation>
    </message>
    <message>
        <source>Welcome to Chronivo!</source>
        <translation>Willkommen bei Chronivo!</translation>
    </message>
    <message>
        <source>Please select your location from the list:</source>
        <translation>Bitte wählen Sie Ihren Ort aus der Liste:</translation>
    </message>
    <message>
        <source>No islands found with text &apos;%1&apos;. </source>
        <translation>Keine Inseln mit dem Text „%1“ gefunden. </translation>
    </message>
    <message>
        <source>No countries or cities found with text &apos;%1&apos;. </source>
        <translation>Keine Länder oder Städte mit dem Text „%1“ gefunden. </translation>
    </message>
    <message>
        <source>Note that Search is not case sensitive.</source>
        <translation>Die Suche unterscheidet nicht zwischen Groß- und Kleinschreibung.</translation>
    </message>
    <message>
        <source>You might want to search it with &apos;Search accents&apos; checked so that for instance &apos;Bogotá&apos; will be found when searching for &apos;Bogota&apos;. If you know where the accents should be, searching for &apos;Bogotá&apos; directly is much quicker, instead of using the checkbox. Direct lookup without checkbox takes 1-2 seconds, while with checkbox can take up to 30 seconds. If you know that you are looking for &apos;São Bernardo&apos; then searching &apos;o bernardo&apos; is much quicker, especially if you don&apos;t know how to type the letter &apos;ã&apos;.</source>
        <translation>Suchen Sie vielleicht mit angekreuztem „Akzente suchen“, damit zum Beispiel bei der Suche nach „Bogota“ auch „Bogotá“ gefunden wird. Wenn Sie wissen, wo die Akzente stehen, ist die direkte Suche nach „Bogotá“ viel schneller als das Ankreuzen. Die direkte Suche ohne Häkchen dauert 1–2 Sekunden, mit Häkchen bis zu 30 Sekunden. Wenn Sie „São Bernardo“ suchen, ist die Suche nach „o bernardo“ viel schneller, vor allem wenn Sie nicht wissen, wie man den Buchstaben „ã“ eingibt.</translation>
    </message>
    <message>
        <source>Hint: type a city above and click Search and then select from the list below.</source>
        <translation>Tipp: Geben Sie oben eine Stadt ein, klicken Sie auf „Suchen“ und wählen Sie dann aus der Liste darunter.</translation>
    </message>
    <message>
        <source>You must choose the cities first</source>
        <translation>Wählen Sie zuerst die Städte aus</translation>
    </message>
    <message>
        <source>The Start of City1</source>
        <translation>Der Beginn von Stadt 1</translation>
    </message>
    <message>
        <source>The End of City1</source>
        <translation>Das Ende von Stadt 1</translation>
    </message>
    <message>
        <source>The Start of City2</source>
        <translation>Der Beginn von Stadt 2</translation>
    </message>
    <message>
        <source>The End of City2</source>
        <translation>Das Ende von Stadt 2</translation>
    </message>
    <message>
        <source>%1 is not numeric</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is not 0-24</source>
        <translation>%1 liegt nicht zwischen 0 und 24</translation>
    </message>
    <message>
        <source>Start of City1 must be before End</source>
        <translation>Der Beginn von Stadt 1 muss vor dem Ende liegen</translation>
    </message>
    <message>
        <source>Start of City2 must be before End</source>
        <translation>Der Beginn von Stadt 2 muss vor dem Ende liegen</translation>
    </message>
    <message>
        <source>Hour(s) be must numerical</source>
        <translation>Die Stunde muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Hour(s) must be less than 24</source>
        <translation>Die Stunde muss kleiner als 24 sein</translation>
    </message>
    <message>
        <source>Minute(s) must be numerical</source>
        <translation>Die Minute muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Minute(s) must be less than 60</source>
        <translation>Die Minute muss kleiner als 60 sein</translation>
    </message>
    <message>
        <source>Second(s) must be numerical</source>
        <translation>Die Sekunde muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Second(s) must be less than 60</source>
        <translation>Die Sekunde muss kleiner als 60 sein</translation>
    </message>
    <message>
        <source>Year must be numerical</source>
        <translation>Das Jahr muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Day of month must be numerical</source>
        <translation>Der Tag muss eine Zahl sein</translation>
    </message>
    <message>
        <source>Day of month must be less than or equal 31</source>
        <translation>Der Tag darf nicht größer als 31 sein</translation>
    </message>
    <message>
        <source>Month must be one of the month names</source>
        <translation>Der Monat muss einer der Monatsnamen sein</translation>
    </message>
    <message>
        <source>Please select City by clicking in the box below</source>
        <translation>Bitte wählen Sie eine Stadt, indem Sie in das Feld darunter klicken</translation>
    </message>
    <message>
        <source>You selected to show time for a Single City, but you didn&apos;t select the Single City. Please click on the box below &apos;Single City&apos; to select the city.</source>
        <translation>Sie haben gewählt, die Zeit für eine Stadt anzuzeigen, aber keine Stadt ausgewählt. Bitte klicken Sie in das Feld unter „Eine Stadt“, um die Stadt auszuwählen.</translation>
    </message>
    <message>
        <source>Please define favorites before using them in a report</source>
        <translation>Bitte legen Sie Favoriten an, bevor Sie sie in einem Bericht verwenden</translation>
    </message>
    <message>
        <source>Hint: use the Manage Favorites button</source>
        <translation>Tipp: Verwenden Sie die Schaltfläche „Favoriten verwalten“</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: clocks went from %3 to %4 on %5.</source>
        <translation>%1 gibt es in %2 nicht: Die Uhren wurden am %5 von %3 auf %4 gestellt.</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: clocks went from %3 %4 to %5 %6.</source>
        <translation>%1 gibt es in %2 nicht: Die Uhren wurden von %3 %4 auf %5 %6 gestellt.</translation>
    </message>
    <message>
        <source>Year must be numerical, &apos;%1&apos; is not valid</source>
        <translation>Das Jahr muss eine Zahl sein, „%1“ ist ungültig</translation>
    </message>
    <message>
        <source>Year must be between 1 and 9999, &apos;%1&apos; is not</source>
        <translation>Das Jahr muss zwischen 1 und 9999 liegen, „%1“ tut das nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>es ist eine Pipe (FIFO), keine normale Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than such a file can hold</source>
        <translation>sie ist größer als %1 Byte, mehr als eine solche Datei enthalten kann</translation>
    </message>
    <message>
        <source>Timezone %1 &apos;%2&apos; was not found, skipping</source>
        <translation>Zeitzone %1 „%2“ wurde nicht gefunden und wird übersprungen</translation>
    </message>
    <message>
        <source>Sunrise : %1</source>
        <translation>Aufgang   : %1</translation>
    </message>
    <message>
        <source>Sunset  : %1</source>
        <translation>Untergang : %1</translation>
    </message>
    <message>
        <source>Distance from %1: %2 km</source>
        <translation>Entfernung von %1: %2 km</translation>
    </message>
    <message>
        <source>Dist.%1:%2km</source>
        <translation>Entf.%1:%2km</translation>
    </message>
    <message>
        <source>No home folder is known for the user, so Chronivo cannot save its files.</source>
        <translation>Für den Benutzer ist kein Home-Ordner bekannt, daher kann Chronivo seine Dateien nicht speichern.</translation>
    </message>
    <message>
        <source>Chronivo cannot write in its program folder %1 nor in %2, so it cannot save its files.</source>
        <translation>Chronivo kann weder in seinen Programmordner %1 noch in %2 schreiben und daher seine Dateien nicht speichern.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used: %2. It could not be moved aside, and Chronivo starts with new settings.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht verwendet werden: %2. Sie konnte nicht beiseitegelegt werden, und Chronivo startet mit neuen Einstellungen.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used: %2. It has been kept as %3, and Chronivo starts with new settings.</source>
        <translation>Die Einstellungsdatei %1 konnte nicht verwendet werden: %2. Sie wurde als %3 aufbewahrt, und Chronivo startet mit neuen Einstellungen.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>sie ist keine Textdatei</translation>
    </message>
    <message>
        <source>it selects no place to show</source>
        <translation>sie wählt keinen Ort zur Anzeige aus</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only. Chronivo uses the settings it holds, but the changes you make now will not be saved in it.</source>
        <translation>Die Einstellungsdatei %1 ist schreibgeschützt. Chronivo verwendet die Einstellungen darin, aber Ihre jetzigen Änderungen werden dort nicht gespeichert.</translation>
    </message>
    <message>
        <source>The setting %1 in timezone.ini cannot be used (%2), so Chronivo uses its default instead.</source>
        <translation>Die Einstellung %1 in timezone.ini kann nicht verwendet werden (%2), daher verwendet Chronivo stattdessen ihren Standardwert.</translation>
    </message>
    <message>
        <source>From Year has to be numeric</source>
        <translation>Das Anfangsjahr muss eine Zahl sein</translation>
    </message>
    <message>
        <source>To Year has to be numeric</source>
        <translation>Das Endjahr muss eine Zahl sein</translation>
    </message>
    <message>
        <source>From Year must be between 1 and 3000</source>
        <translation>Das Anfangsjahr muss zwischen 1 und 3000 liegen</translation>
    </message>
    <message>
        <source>To Year must be between 1 and 3000</source>
        <translation>Das Endjahr muss zwischen 1 und 3000 liegen</translation>
    </message>
    <message>
        <source>There were more than 9 selected entries, unselecting the last. If you need more than 9 entries, consider to use Time Calculator with default time (current) and all distinct cities of the world, it will give you the time for hundreds of cities. If you want to define a long list of your own choice of people/places/cities you can do that with Manage Favorites, and then print a report of current time for all of them.</source>
        <translation>Es waren mehr als 9 Einträge ausgewählt, der letzte wird abgewählt. Wenn Sie mehr als 9 Einträge brauchen, verwenden Sie den Zeitrechner mit der Standardzeit (jetzt) und allen Städten der Welt mit eigener Zeitzone: Er gibt Ihnen die Zeit für Hunderte von Städten. Eine lange Liste eigener Personen, Orte oder Städte können Sie unter „Favoriten verwalten“ anlegen und dann einen Bericht mit der aktuellen Zeit für alle ausdrucken.</translation>
    </message>
    <message>
        <source>Error when determining Daylight Saving from registry</source>
        <translation>Fehler beim Ermitteln der Sommerzeit aus den Systemeinstellungen</translation>
    </message>
    <message>
        <source>No home site is set (the setting CHV_Server is &quot;%1&quot;).</source>
        <translation>Es ist keine Website eingestellt (die Einstellung CHV_Server ist „%1“).</translation>
    </message>
    <message>
        <source>No internet connection detected</source>
        <translation>Keine Internetverbindung gefunden</translation>
    </message>
    <message>
        <source>The answer of %1 is not a server.inf: %2. Nothing was changed.</source>
        <translation>Die Antwort von %1 ist keine server.inf: %2. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Byte</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>sie ist kein Text</translation>
    </message>
    <message>
        <source>it names no version (an empty file, or a page of another kind such as the sign-in page of a network)</source>
        <translation>sie nennt keine Version (eine leere Datei oder eine andere Seite, etwa die Anmeldeseite eines Netzwerks)</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <translation>ihr Feld %1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>its %1 holds control characters</source>
        <translation>ihr Feld %1 enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>The home site names a new address, %1, which is not taken: a new address must be a web address reached over https (or over the scheme in use). The checks stay with %2.</source>
        <translation>Die Website nennt eine neue Adresse, %1, die nicht übernommen wird: Eine neue Adresse muss eine Webadresse sein, die über https (oder das verwendete Schema) erreicht wird. Die Prüfungen bleiben bei %2.</translation>
    </message>
    <message>
        <source>The home site has moved to %1; the next check asks there.</source>
        <translation>Die Website ist nach %1 umgezogen; die nächste Prüfung fragt dort nach.</translation>
    </message>
    <message>
        <source>There is a new version of this program (Chronivo ver. %1). Please contact your distributor for a new version.</source>
        <translation>Es gibt eine neue Version dieses Programms (Chronivo Version %1). Bitte wenden Sie sich für eine neue Version an Ihren Anbieter.</translation>
    </message>
    <message>
        <source>You could also try %1</source>
        <translation>Sie können es auch unter %1 versuchen</translation>
    </message>
    <message>
        <source>Your version of the Time Zone Table (ver. %1) is the same as the file on the server. Are you sure you want to download it now?</source>
        <translation>Ihre Version der Zeitzonentabelle (Version %1) ist dieselbe wie die Datei auf dem Server. Möchten Sie sie wirklich jetzt herunterladen?</translation>
    </message>
    <message>
        <source>There is a new version of the Time Zone Table (ver. %1).</source>
        <translation>Es gibt eine neue Version der Zeitzonentabelle (Version %1).</translation>
    </message>
    <message>
        <source>Do you want to download it now?</source>
        <translation>Möchten Sie sie jetzt herunterladen?</translation>
    </message>
    <message>
        <source>The time zone tables (ver. %1) were not installed: %2</source>
        <translation>Die Zeitzonentabellen (Version %1) wurden nicht installiert: %2</translation>
    </message>
    <message>
        <source>The tables in use stay as they are.</source>
        <translation>Die verwendeten Tabellen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>the server names its version in a way that is not a file name.</source>
        <translation>der Server nennt seine Version in einer Form, die kein Dateiname ist.</translation>
    </message>
    <message>
        <source>another Chronivo is installing tables in %1.</source>
        <translation>ein anderes Chronivo installiert gerade Tabellen in %1.</translation>
    </message>
    <message>
        <source>%1 could not be saved in %2: %3.</source>
        <translation>%1 konnte nicht in %2 gespeichert werden: %3.</translation>
    </message>
    <message>
        <source>city.txt holds no places.</source>
        <translation>city.txt enthält keine Orte.</translation>
    </message>
    <message>
        <source>Historic.txt cannot be read.</source>
        <translation>Historic.txt kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Historic.txt holds no zone lines.</source>
        <translation>Historic.txt enthält keine Zonenzeilen.</translation>
    </message>
    <message>
        <source>Historic.txt gives %1 error lines, the first:</source>
        <translation>Historic.txt liefert %1 Fehlerzeilen, die ersten:</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use, among them places you use: %3.</source>
        <translation>sie enthalten %1 der %2 Orte der verwendeten Tabellen nicht mehr, darunter Orte, die Sie verwenden: %3.</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use.</source>
        <translation>sie enthalten %1 der %2 Orte der verwendeten Tabellen nicht mehr.</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use, among them places you use: %3</source>
        <translation>enthalten %1 der %2 Orte der verwendeten Tabellen nicht mehr, darunter Orte, die Sie verwenden: %3</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use</source>
        <translation>enthalten %1 der %2 Orte der verwendeten Tabellen nicht mehr</translation>
    </message>
    <message>
        <source>The time zone tables (ver. %1) %2.</source>
        <translation>Die Zeitzonentabellen (Version %1) %2.</translation>
    </message>
    <message>
        <source>The notes of this version:</source>
        <translation>Die Hinweise zu dieser Version:</translation>
    </message>
    <message>
        <source>The server gives no notes for this version.</source>
        <translation>Der Server liefert keine Hinweise zu dieser Version.</translation>
    </message>
    <message>
        <source>(and %1 more lines)</source>
        <translation>(und %1 weitere Zeilen)</translation>
    </message>
    <message>
        <source>Install them anyway?</source>
        <translation>Trotzdem installieren?</translation>
    </message>
    <message>
        <source>the tables in use could not be backed up (%1).</source>
        <translation>die verwendeten Tabellen konnten nicht gesichert werden (%1).</translation>
    </message>
    <message>
        <source>The download of %1 was cancelled.</source>
        <translation>Der Download von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The download of %1 timed out: the exchange with the server did not finish within %2 seconds.</source>
        <translation>Zeitüberschreitung beim Download von %1: Der Austausch mit dem Server war nicht innerhalb von %2 Sekunden abgeschlossen.</translation>
    </message>
    <message>
        <source>The download of %1 was refused: the file is larger than %2 bytes.</source>
        <translation>Der Download von %1 wurde abgelehnt: Die Datei ist größer als %2 Byte.</translation>
    </message>
    <message>
        <source>The download of %1 timed out: no data for %2 seconds.</source>
        <translation>Zeitüberschreitung beim Download von %1: %2 Sekunden lang keine Daten.</translation>
    </message>
    <message>
        <source>The download of %1 failed: more than %2 redirects.</source>
        <translation>Der Download von %1 ist fehlgeschlagen: mehr als %2 Weiterleitungen.</translation>
    </message>
    <message>
        <source>The download of %1 failed: the connection closed after %2 of %3 bytes.</source>
        <translation>Der Download von %1 ist fehlgeschlagen: Die Verbindung wurde nach %2 von %3 Byte geschlossen.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2.</source>
        <translation>Der Download von %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>the zone %1 of %2 is not in %3</source>
        <translation>die Zeitzone %1 von %2 ist nicht in %3</translation>
    </message>
    <message>
        <source>the city list of %1 holds no places</source>
        <translation>die Städteliste von %1 enthält keine Orte</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>kein temporärer Ordner</translation>
    </message>
    <message>
        <source>the city list could not be written: %1</source>
        <translation>die Städteliste konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the converted table could not be fitted to the engine: %1</source>
        <translation>die umgewandelte Tabelle konnte nicht an das Programm angepasst werden: %1</translation>
    </message>
    <message>
        <source>the converted table could not be written: %1</source>
        <translation>die umgewandelte Tabelle konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the converted table is not usable: %1</source>
        <translation>die umgewandelte Tabelle ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>the converted table disagrees with the compiled zones of %1: %2</source>
        <translation>die umgewandelte Tabelle weicht von den kompilierten Zeitzonen in %1 ab: %2</translation>
    </message>
    <message>
        <source>another program is installing tables in %1</source>
        <translation>ein anderes Programm installiert gerade Tabellen in %1</translation>
    </message>
    <message>
        <source>the tables in %1 cannot be written: %2</source>
        <translation>die Tabellen in %1 können nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the tables in %1 could not be replaced: %2</source>
        <translation>die Tabellen in %1 konnten nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; has no time zone data. The system time zone is at %2 now.</source>
        <translation>Eintrag 1 „%1“ hat keine Zeitzonendaten. Die Systemzeitzone ist jetzt bei %2.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; has no time zone data. The system time zone %2 is at %3 now.</source>
        <translation>Eintrag 1 „%1“ hat keine Zeitzonendaten. Die Systemzeitzone %2 ist jetzt bei %3.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; is at %2 now. The system time zone is at %3 now. All clocks show the right time; offsets from your own place follow entry 1.</source>
        <translation>Eintrag 1 „%1“ ist jetzt bei %2. Die Systemzeitzone ist jetzt bei %3. Alle Uhren zeigen die richtige Zeit; die Abstände zu Ihrem eigenen Ort richten sich nach Eintrag 1.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; is at %2 now. The system time zone %3 is at %4 now. All clocks show the right time; offsets from your own place follow entry 1.</source>
        <translation>Eintrag 1 „%1“ ist jetzt bei %2. Die Systemzeitzone %3 ist jetzt bei %4. Alle Uhren zeigen die richtige Zeit; die Abstände zu Ihrem eigenen Ort richten sich nach Eintrag 1.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>Fatal error trying to read the flags from %1</source>
        <translation>Schwerer Fehler beim Lesen der Flaggen aus %1</translation>
    </message>
    <message>
        <source>Unexpected sorting error, the program terminates</source>
        <translation>Unerwarteter Sortierfehler, das Programm wird beendet</translation>
    </message>
    <message>
        <source>Error while saving Timezone.ini : %1</source>
        <translation>Fehler beim Speichern von Timezone.ini : %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>No place with index %1</source>
        <translation>Kein Ort mit dem Index %1</translation>
    </message>
    <message>
        <source>No historic data for %1</source>
        <translation>Keine historischen Daten für %1</translation>
    </message>
    <message>
        <source>The zone lines of %1 do not end with max</source>
        <translation>Die Zonenzeilen von %1 enden nicht mit max</translation>
    </message>
    <message>
        <source>%1 has no zone line %2</source>
        <translation>%1 hat keine Zonenzeile %2</translation>
    </message>
    <message>
        <source>Format number %1 out of range</source>
        <translation>Formatnummer %1 außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>More than %1 parts in time format &quot;%2&quot;</source>
        <translation>Mehr als %1 Teile im Zeitformat „%2“</translation>
    </message>
    <message>
        <source>Overflow: offset %1</source>
        <translation>Überlauf: Abstand %1</translation>
    </message>
    <message>
        <source>%1 in %2 is not a picture</source>
        <translation>%1 in %2 ist kein Bild</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 flag rows</source>
        <translation>%1 Zeile %2: mehr als %3 Flaggenzeilen</translation>
    </message>
    <message>
        <source>File not found or not readable: %1</source>
        <translation>Datei nicht gefunden oder nicht lesbar: %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>%1 kann nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Not a country table of the map: %1</source>
        <translation>Keine Ländertabelle der Karte: %1</translation>
    </message>
    <message>
        <source>More than 2000 places named in %1</source>
        <translation>Mehr als 2000 Orte in %1 genannt</translation>
    </message>
    <message>
        <source>The time server gives %1 UTC, %2 from this computer&apos;s clock: more than a day, which is more likely a fault of the server than of the clock.</source>
        <translation>Der Zeitserver meldet %1 UTC, %2 gegenüber der Uhr dieses Computers: mehr als ein Tag, was eher auf einen Fehler des Servers als der Uhr hindeutet.</translation>
    </message>
    <message>
        <source>+%1 day %2</source>
        <translation>+%1 Tag %2</translation>
    </message>
    <message>
        <source>+%1 days %2</source>
        <translation>+%1 Tage %2</translation>
    </message>
    <message>
        <source>-%1 day %2</source>
        <translation>-%1 Tag %2</translation>
    </message>
    <message>
        <source>-%1 days %2</source>
        <translation>-%1 Tage %2</translation>
    </message>
</context>
<context>
    <name>chronivo::ErrorBoundary</name>
    <message>
        <source>Error in %1 : %2</source>
        <translation>Fehler in %1 : %2</translation>
    </message>
</context>
<context>
    <name>chronivo::FavoriteEditWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Click to select the city</source>
        <translation>Klicken, um die Stadt zu wählen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Favorit bearbeiten</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>Favorit hinzufügen</translation>
    </message>
    <message>
        <source>You need to name the Favorite and select a city first</source>
        <translation>Geben Sie dem Favoriten zuerst einen Namen und wählen Sie eine Stadt</translation>
    </message>
</context>
<context>
    <name>chronivo::FavoritesWindow</name>
    <message>
        <source>Manage Favorite Cities/Friends/Family</source>
        <translation>Favoriten verwalten: Städte, Freunde, Familie</translation>
    </message>
    <message>
        <source>Favorite Cities</source>
        <translation>Favorisierte Städte</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>&amp;Add Favorite</source>
        <translation>Favorit &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Favorite</source>
        <translation>Favorit &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Nach oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>Liste &amp;speichern</translation>
    </message>
    <message>
        <source>Save favorites in text file</source>
        <translation>Favoriten in einer Textdatei speichern</translation>
    </message>
    <message>
        <source>O&amp;pen List</source>
        <translation>Liste ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open favorites from previous text file</source>
        <translation>Favoriten aus einer gespeicherten Textdatei öffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t define more than 300 Favorite cities</source>
        <translation>Leider können Sie nicht mehr als 300 Favoriten anlegen</translation>
    </message>
    <message>
        <source>Do you want to remove the Favorite &apos;%1&apos; ?</source>
        <translation>Möchten Sie den Favoriten „%1“ entfernen?</translation>
    </message>
    <message>
        <source>You can&apos;t move the first city up</source>
        <translation>Die erste Stadt kann nicht weiter nach oben</translation>
    </message>
    <message>
        <source>You can&apos;t move the last city down</source>
        <translation>Die letzte Stadt kann nicht weiter nach unten</translation>
    </message>
    <message>
        <source>Do you want to remove all the entries of the list, to have a blank list?</source>
        <translation>Möchten Sie alle Einträge entfernen und mit einer leeren Liste beginnen?</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be found</source>
        <translation>Die Datei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>You have to select a city first before you can Edit it.</source>
        <translation>Wählen Sie zuerst eine Stadt aus, die Sie bearbeiten möchten.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can remove it.</source>
        <translation>Wählen Sie zuerst eine Stadt aus, die Sie entfernen möchten.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can move it up</source>
        <translation>Wählen Sie zuerst eine Stadt aus, die Sie nach oben verschieben möchten.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can move it down.</source>
        <translation>Wählen Sie zuerst eine Stadt aus, die Sie nach unten verschieben möchten.</translation>
    </message>
</context>
<context>
    <name>chronivo::FileDialogs</name>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 ist bereits vorhanden.
Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>chronivo::FlagLoading</name>
    <message>
        <source>There was a sorting error in the FLAG.INF file, &apos;%1&apos; should be before &apos;%2&apos;. This could happen if the sorting order is different in your computer than the authors computer. Click OK and the files will be sorted automatically.</source>
        <translation>Die Datei FLAG.INF ist falsch sortiert: „%1“ sollte vor „%2“ stehen. Das kann passieren, wenn Ihr Computer anders sortiert als der Computer der Entwickler. Klicken Sie auf OK, dann werden die Dateien automatisch sortiert.</translation>
    </message>
</context>
<context>
    <name>chronivo::HelpWindow</name>
    <message>
        <source>Chronivo Help</source>
        <translation>Chronivo-Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>index.html</source>
        <extracomment>The file name of the help page written in this language, in the program&apos;s help folder.</extracomment>
        <translation>index.de.html</translation>
    </message>
</context>
<context>
    <name>chronivo::LanguagesWindow</name>
    <message>
        <source>Choose Language for Weekday/Month</source>
        <translation>Sprache für Wochentage und Monate wählen</translation>
    </message>
    <message>
        <source>Installed Languages to choose from:</source>
        <translation>Installierte Sprachen zur Auswahl:</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>chronivo::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>T&amp;imezone Info</source>
        <translation>&amp;Zeitzoneninfo</translation>
    </message>
    <message>
        <source>Changes...</source>
        <translation>Änderungen...</translation>
    </message>
    <message>
        <source>Which places&apos; clocks change, and how</source>
        <translation>An welchen Orten sich die Uhrzeit ändert, und wie</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Diese Zeile ausblenden</translation>
    </message>
    <message>
        <source>Daylight Saving active:</source>
        <translation>Sommerzeit aktiv:</translation>
    </message>
    <message>
        <source>Entry 1 differs from the system time zone</source>
        <translation>Eintrag 1 weicht von der Systemzeitzone ab</translation>
    </message>
    <message>
        <source>Click to select from list</source>
        <translation>Klicken, um aus der Liste zu wählen</translation>
    </message>
    <message>
        <source>Flag of country/state</source>
        <translation>Flagge des Landes/Bundesstaats</translation>
    </message>
    <message>
        <source>Show if city is on DST (readonly)</source>
        <translation>Zeigt, ob in der Stadt Sommerzeit gilt (nur lesen)</translation>
    </message>
    <message>
        <source>Check to show am/pm</source>
        <translation>Ankreuzen für die Anzeige mit am/pm</translation>
    </message>
    <message>
        <source>Use AM/PM</source>
        <translation>AM/PM verwenden</translation>
    </message>
    <message>
        <source>Uncheck for distinct cities only</source>
        <translation>Häkchen entfernen für nur eine Stadt je Zeitzone</translation>
    </message>
    <message>
        <source>Use all cities</source>
        <translation>Alle Städte verwenden</translation>
    </message>
    <message>
        <source>R&amp;un clocks</source>
        <translation>Uhren s&amp;tarten</translation>
    </message>
    <message>
        <source>St&amp;op Clocks</source>
        <translation>Uhren &amp;anhalten</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Entry 1: tables older than this computer&apos;s %1</source>
        <translation>Eintrag 1: Tabellen älter als %1 des Computers</translation>
    </message>
    <message>
        <source>
Entry 1 is in the system&apos;s zone, but the time-zone tables (%1) are older than this computer&apos;s time-zone database (%2).</source>
        <translation>
Eintrag 1 liegt in der Zeitzone des Systems, aber die Zeitzonentabellen (%1) sind älter als die Zeitzonendatenbank dieses Computers (%2).</translation>
    </message>
    <message>
        <source>daylight saving time</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>standard time</source>
        <translation>Normalzeit</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t change the GMT/UTC time entry</source>
        <translation>Der Eintrag für GMT/UTC lässt sich leider nicht ändern</translation>
    </message>
    <message>
        <source>This computer&apos;s time-zone database (%1) is newer than the time zone tables (%2).

Yes: take the tables from this computer&apos;s database.
No: check the home site instead.</source>
        <translation>Die Zeitzonendatenbank dieses Computers (%1) ist neuer als die Zeitzonentabellen (%2).

Ja: Tabellen aus der Datenbank dieses Computers übernehmen.
Nein: stattdessen auf der Website nachsehen.</translation>
    </message>
    <message>
        <source>Chronivo is written by the Chronivo developers; new versions and tables are at %1</source>
        <translation>Chronivo wird von den Chronivo-Entwicklern geschrieben; neue Versionen und Tabellen gibt es unter %1</translation>
    </message>
    <message>
        <source>Questions and problems: %1support.html</source>
        <translation>Fragen und Probleme: %1support.html</translation>
    </message>
    <message>
        <source>Web page not opened, URL failed</source>
        <translation>Die Webseite konnte nicht geöffnet werden, die Adresse ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>T&amp;ime Calculator</source>
        <translation>&amp;Zeitrechner</translation>
    </message>
    <message>
        <source>&amp;Save Report As...</source>
        <translation>Bericht &amp;speichern unter...</translation>
    </message>
    <message>
        <source>C&amp;alendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>&amp;Planner for Many Places</source>
        <translation>&amp;Planer für viele Orte</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;World Map</source>
        <translation>&amp;Weltkarte</translation>
    </message>
    <message>
        <source>&amp;Calculate map colors</source>
        <translation>Karten&amp;farben berechnen</translation>
    </message>
    <message>
        <source>D&amp;ownload Time Zone Changes</source>
        <translation>Zeitzonenänderungen h&amp;erunterladen</translation>
    </message>
    <message>
        <source>Check &amp;System Time Zone</source>
        <translation>&amp;Systemzeitzone prüfen</translation>
    </message>
    <message>
        <source>&amp;Time Synchronization</source>
        <translation>&amp;Zeitsynchronisierung</translation>
    </message>
    <message>
        <source>&amp;Home page</source>
        <translation>&amp;Homepage</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Chronivo</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Entry 1 is your own location. If you change it to something wrong,  all times in the program might change. Make sure your PC&apos;s time corresponds to this entry. Are you sure that you want to do that?</source>
        <translation>Eintrag 1 ist Ihr eigener Ort. Wenn Sie ihn falsch ändern, können sich alle Zeiten im Programm ändern. Achten Sie darauf, dass die Uhrzeit Ihres Computers zu diesem Eintrag passt. Möchten Sie ihn wirklich ändern?</translation>
    </message>
    <message>
        <source>Select City instead of &apos;%1 %2&apos;</source>
        <translation>Stadt statt „%1 %2“ wählen</translation>
    </message>
    <message>
        <source> (but INI file shows it is version %1)</source>
        <translation> (laut INI-Datei aber Version %1)</translation>
    </message>
    <message>
        <source>This is version %1 of Chronivo. Timezone table version %2.</source>
        <translation>Dies ist Chronivo Version %1. Version der Zeitzonentabelle: %2.</translation>
    </message>
    <message>
        <source>***  Unknown entry, please reselect  ***</source>
        <translation>***  Unbekannter Eintrag, bitte neu wählen  ***</translation>
    </message>
</context>
<context>
    <name>chronivo::MapColorWindow</name>
    <message>
        <source>Calculate Map Colors</source>
        <translation>Kartenfarben berechnen</translation>
    </message>
    <message>
        <source>Now!</source>
        <translation>Jetzt!</translation>
    </message>
    <message>
        <source>Put current date and time above</source>
        <translation>Aktuelles Datum und aktuelle Uhrzeit oben eintragen</translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>City for the above time</source>
        <translation>Stadt zur obigen Uhrzeit</translation>
    </message>
    <message>
        <source>Show time for cities on the map as ...</source>
        <translation>Uhrzeit der Städte auf der Karte zeigen als ...</translation>
    </message>
    <message>
        <source>Exact current time</source>
        <translation>Genaue aktuelle Uhrzeit</translation>
    </message>
    <message>
        <source>Time relative to the map generation time above</source>
        <translation>Uhrzeit relativ zur obigen Erstellungszeit der Karte</translation>
    </message>
    <message>
        <source>Use this form to calculate the map colors for the time and the place to the left. The default values show last map color generation. Choose below how time for cities on the map is shown</source>
        <translation>Hier berechnen Sie die Kartenfarben für die Uhrzeit und den Ort links. Vorgegeben sind die Werte der letzten Berechnung. Wählen Sie unten, wie die Uhrzeit der Städte auf der Karte gezeigt wird</translation>
    </message>
    <message>
        <source>&amp;Calculate Map Colors</source>
        <translation>Kartenfarben &amp;berechnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Timezone not found</source>
        <translation>Zeitzone nicht gefunden</translation>
    </message>
</context>
<context>
    <name>chronivo::MapWindow</name>
    <message>
        <source>World Map</source>
        <translation>Weltkarte</translation>
    </message>
    <message>
        <source>Sorry, country map was not found</source>
        <translation>Die Länderkarte wurde leider nicht gefunden</translation>
    </message>
    <message>
        <source>Sorry, city map was not found</source>
        <translation>Die Städtekarte wurde leider nicht gefunden</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Weltkarte</translation>
    </message>
    <message>
        <source>The regions coloured by their UTC offset, with the cities on them</source>
        <translation>Die Gebiete, gefärbt nach ihrem Abstand zu UTC, mit ihren Städten</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Zoom (zoom in to rectangle you paint)</source>
        <translation>Zoomen (auf ein aufgezogenes Rechteck vergrößern)</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Pan (move map around)</source>
        <translation>Verschieben (Karte bewegen)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom out a little further away from centre of map</source>
        <translation>Etwas weiter von der Kartenmitte weg verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom in to get a little closer to centre of map</source>
        <translation>Etwas näher an die Kartenmitte heran vergrößern</translation>
    </message>
    <message>
        <source>Full Extent</source>
        <translation>Ganze Karte</translation>
    </message>
    <message>
        <source>Resize to see whole map</source>
        <translation>Größe so anpassen, dass die ganze Karte zu sehen ist</translation>
    </message>
    <message>
        <source>Save Map As...</source>
        <translation>Karte speichern unter...</translation>
    </message>
    <message>
        <source>Save the map as shown as a picture (PNG)</source>
        <translation>Die Karte wie angezeigt als Bild speichern (PNG)</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Einw.</translation>
    </message>
    <message>
        <source>Latitude of cursor position</source>
        <translation>Breitengrad der Zeigerposition</translation>
    </message>
    <message>
        <source>Longitude of cursor position</source>
        <translation>Längengrad der Zeigerposition</translation>
    </message>
    <message>
        <source>Current time for city</source>
        <translation>Aktuelle Uhrzeit der Stadt</translation>
    </message>
    <message>
        <source>GMT offset for city</source>
        <translation>Abstand der Stadt zu GMT</translation>
    </message>
    <message>
        <source>Sunrise and sunset today at the pointer&apos;s position, in the local time of the city nearest to it</source>
        <translation>Sonnenaufgang und -untergang heute an der Zeigerposition, in der Ortszeit der nächstgelegenen Stadt</translation>
    </message>
    <message>
        <source>Sun at pointer:</source>
        <translation>Sonne am Zeiger:</translation>
    </message>
    <message>
        <source>The UTC offsets of the regions in view and their colours</source>
        <translation>Die UTC-Abstände der sichtbaren Gebiete und ihre Farben</translation>
    </message>
    <message>
        <source>F2: name of the region under the pointer, F11: export, F12: print</source>
        <translation>F2: Name des Gebiets unter dem Zeiger, F11: exportieren, F12: drucken</translation>
    </message>
    <message>
        <source>Lat</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Lon</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Degrees north (negative: south) to jump to</source>
        <translation>Grad nördlicher Breite (negativ: südlich), zu denen gesprungen wird</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Degrees east (negative: west) to jump to</source>
        <translation>Grad östlicher Länge (negativ: westlich), zu denen gesprungen wird</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <source>To jump to new lat/lon</source>
        <translation>Zur neuen Breite/Länge springen</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Städte</translation>
    </message>
    <message>
        <source>Unselect to not show cities as yellow dot</source>
        <translation>Häkchen entfernen, um Städte nicht als gelbe Punkte zu zeigen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Unselect to not show city names</source>
        <translation>Häkchen entfernen, um keine Städtenamen zu zeigen</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>Shade the side of the earth where it is night</source>
        <translation>Die Seite der Erde, auf der Nacht ist, abdunkeln</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets the map came with; Map Colors shows those of any moment</source>
        <translation>Farben: die UTC-Abstände, mit denen die Karte geliefert wurde; „Kartenfarben“ zeigt die jedes Zeitpunkts</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets at %1 in %2 (daylight saving time)</source>
        <translation>Farben: die UTC-Abstände am %1 in %2 (Sommerzeit)</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets at %1 in %2</source>
        <translation>Farben: die UTC-Abstände am %1 in %2</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <translation>Suche läuft ...</translation>
    </message>
    <message>
        <source>Exporting the map to file ThisMap.bmp!</source>
        <translation>Die Karte wird in die Datei ThisMap.bmp exportiert!</translation>
    </message>
    <message>
        <source>Printing the map!</source>
        <translation>Die Karte wird gedruckt!</translation>
    </message>
    <message>
        <source>The map was saved as %1</source>
        <translation>Die Karte wurde als %1 gespeichert</translation>
    </message>
    <message>
        <source>The map could not be saved as %1: %2</source>
        <translation>Die Karte konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Latitude was not filled out, please verify</source>
        <translation>Der Breitengrad fehlt, bitte prüfen</translation>
    </message>
</context>
<context>
    <name>chronivo::MeetingPlannerWindow</name>
    <message>
        <source>Meeting Planner</source>
        <translation>Besprechungsplaner</translation>
    </message>
    <message>
        <source>Use this form to make meetings with people in other parts of the world. You will get a list of each hour from 0-24 for one city, compared to another city. Put working hours for each city and then a * in the output marks the possible meeting time.</source>
        <translation>Hier planen Sie Besprechungen mit Menschen in anderen Teilen der Welt. Sie erhalten eine Liste aller Stunden von 0 bis 24 einer Stadt im Vergleich zu einer anderen. Tragen Sie die Arbeitszeiten beider Städte ein; ein * in der Ausgabe markiert mögliche Besprechungszeiten.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Arbeitszeit</translation>
    </message>
    <message>
        <source>City 1</source>
        <translation>Stadt 1</translation>
    </message>
    <message>
        <source>City 2</source>
        <translation>Stadt 2</translation>
    </message>
    <message>
        <source>Click to select city</source>
        <translation>Klicken, um eine Stadt zu wählen</translation>
    </message>
    <message>
        <source>Start available time</source>
        <translation>Beginn der verfügbaren Zeit</translation>
    </message>
    <message>
        <source>End available time</source>
        <translation>Ende der verfügbaren Zeit</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>Bericht &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source> (%1 %2 is taken as %3 %4)</source>
        <translation> (%1. %2 wird als %3. %4 gerechnet)</translation>
    </message>
</context>
<context>
    <name>chronivo::OptionsDialog</name>
    <message>
        <source>Year (2001)</source>
        <translation>Jahr (2001)</translation>
    </message>
    <message>
        <source>Year (01)</source>
        <translation>Jahr (01)</translation>
    </message>
    <message>
        <source>Month (January)</source>
        <translation>Monat (Januar)</translation>
    </message>
    <message>
        <source>Month (Jan)</source>
        <translation>Monat (Jan)</translation>
    </message>
    <message>
        <source>Month (01)</source>
        <translation>Monat (01)</translation>
    </message>
    <message>
        <source>Day in month (05)</source>
        <translation>Tag im Monat (05)</translation>
    </message>
    <message>
        <source>Day in month (5)</source>
        <translation>Tag im Monat (5)</translation>
    </message>
    <message>
        <source>Day in month ( 5)</source>
        <translation>Tag im Monat ( 5)</translation>
    </message>
    <message>
        <source>Weekday (Monday)</source>
        <translation>Wochentag (Montag)</translation>
    </message>
    <message>
        <source>Weekday (Mon)</source>
        <translation>Wochentag (Mo)</translation>
    </message>
    <message>
        <source>Time zone offset (-0600)</source>
        <translation>Abstand der Zeitzone (-0600)</translation>
    </message>
    <message>
        <source>Time zone acronym (CST)</source>
        <translation>Kürzel der Zeitzone (CST)</translation>
    </message>
    <message>
        <source>Delimited text is not formatted</source>
        <translation>Text in Hochkommas bleibt unverändert</translation>
    </message>
    <message>
        <source>Hour (08)</source>
        <translation>Stunde (08)</translation>
    </message>
    <message>
        <source>Hour (8)</source>
        <translation>Stunde (8)</translation>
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
        <translation>Sekunde (03)</translation>
    </message>
    <message>
        <source>Second (3)</source>
        <translation>Sekunde (3)</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Seiten der Optionen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Here you can define your own names for each entry in the Main Window. You could define a different city name or a Person name or Place etc.</source>
        <translation>Hier können Sie jedem Eintrag im Hauptfenster einen eigenen Namen geben, etwa einen anderen Stadtnamen, den Namen einer Person oder eines Ortes.</translation>
    </message>
    <message>
        <source>Show GMT/UTC time in Main Window</source>
        <translation>GMT/UTC-Zeit im Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>Show entry %1 in Main Window</source>
        <translation>Eintrag %1 im Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>Must be your own city/timezone!</source>
        <translation>Muss Ihre eigene Stadt/Zeitzone sein!</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Eintrag %1</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Current time based on your format:</source>
        <translation>Aktuelle Uhrzeit in Ihrem Format:</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Upper/lower case is important. Example:</source>
        <translation>Groß- und Kleinschreibung ist wichtig. Beispiel:</translation>
    </message>
    <message>
        <source>h:mm:ssa/p TZO (TZA) &apos;hours on&apos;  WWWW DD. MMMM YYYY</source>
        <translation>h:mm:ssa/p TZO (TZA) &apos;Uhr am&apos;  WWWW DD. MMMM YYYY</translation>
    </message>
    <message>
        <source>4:17:33p -0600 (CST) hours on Tuesday 12. December 2001</source>
        <translation>4:17:33p -0600 (CST) Uhr am Dienstag 12. Dezember 2001</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Stundenformat</translation>
    </message>
    <message>
        <source>Select am or 24 hour format</source>
        <translation>am/pm oder 24-Stunden-Format wählen</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>How do you want to display the time? There are many ways to display the time, and here you can define exactly which format you want to use, either by selecting one of the predefined formats, or by typing it directly in the selected line. The simplest would be &apos;h:mm&apos; corresponding to &apos;11:45&apos;. Note that if you don&apos;t include some literal which shows which day you are talking about, you will have difficulty determining which day a certain time belongs to.

Please note that Uppercase/Lowercase is important, for instance &apos;H:MM&apos; will be translated to &apos;H:02&apos; because &apos;H&apos; is not translated, while &apos;MM&apos; is the month specified in 2 digits. If you want to avoid translation of some text, delimit it with &apos;-delimiters.</source>
        <translation>Wie soll die Uhrzeit angezeigt werden? Es gibt viele Möglichkeiten, und hier legen Sie genau fest, welches Format Sie verwenden: Wählen Sie eines der vorgegebenen Formate oder geben Sie es direkt in die gewählte Zeile ein. Am einfachsten ist „h:mm“, also etwa „11:45“. Wenn das Format nichts enthält, was den Tag angibt, ist schwer zu erkennen, zu welchem Tag eine Uhrzeit gehört.

Beachten Sie, dass Groß- und Kleinschreibung wichtig ist: „H:MM“ wird zum Beispiel zu „H:02“, weil „H“ nicht ersetzt wird, „MM“ aber der zweistellige Monat ist. Text, der nicht ersetzt werden soll, setzen Sie zwischen Hochkommas (&apos;).</translation>
    </message>
    <message>
        <source>Historic Report</source>
        <translation>Verlaufsbericht</translation>
    </message>
    <message>
        <source>GMT/UTC format</source>
        <translation>GMT/UTC-Format</translation>
    </message>
    <message>
        <source>Timezone format</source>
        <translation>Zeitzonenformat</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>From year (optional)</source>
        <translation>Ab Jahr (optional)</translation>
    </message>
    <message>
        <source>To year (optional)</source>
        <translation>Bis Jahr (optional)</translation>
    </message>
    <message>
        <source>Historic Report formats</source>
        <translation>Formate des Verlaufsberichts</translation>
    </message>
    <message>
        <source>Historic report</source>
        <translation>Verlaufsbericht</translation>
    </message>
    <message>
        <source>Main Window cities</source>
        <translation>Städte im Hauptfenster</translation>
    </message>
    <message>
        <source>City Background</source>
        <translation>Hintergrund Stadt</translation>
    </message>
    <message>
        <source>Time Background</source>
        <translation>Hintergrund Uhrzeit</translation>
    </message>
    <message>
        <source>City Text</source>
        <translation>Text Stadt</translation>
    </message>
    <message>
        <source>Time Text</source>
        <translation>Text Uhrzeit</translation>
    </message>
    <message>
        <source>City Font</source>
        <translation>Schrift Stadt</translation>
    </message>
    <message>
        <source>Time Font</source>
        <translation>Schrift Uhrzeit</translation>
    </message>
    <message>
        <source>Sample Text</source>
        <translation>Beispieltext</translation>
    </message>
    <message>
        <source>City sample</source>
        <translation>Beispiel Stadt</translation>
    </message>
    <message>
        <source>Time sample</source>
        <translation>Beispiel Uhrzeit</translation>
    </message>
    <message>
        <source>Fonts and colours</source>
        <translation>Schriften und Farben</translation>
    </message>
    <message>
        <source>First day of week</source>
        <translation>Erster Tag der Woche</translation>
    </message>
    <message>
        <source>Get system literals</source>
        <translation>Namen des Systems übernehmen</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Hi&amp;nweis</translation>
    </message>
    <message>
        <source>The Weekday and Month literals are used in Chronivo when displaying Date and Time strings, and in the Calendar. By clicking on &apos;Get system literals&apos; you can get them automatically selecting your language of preference. If you are very patient, you could also type them in yourself one by one.</source>
        <translation>Die Namen der Wochentage und Monate verwendet Chronivo beim Anzeigen von Datum und Uhrzeit sowie im Kalender. Mit „Namen des Systems übernehmen“ holen Sie sie automatisch in der Sprache Ihrer Wahl. Mit etwas Geduld können Sie sie auch einzeln selbst eingeben.</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Use Automatic Download (uncheck if you don&apos;t want automatic checking of program version and timezone tables version via internet) - Recommended</source>
        <translation>Automatisch herunterladen (Häkchen entfernen, wenn Programmversion und Version der Zeitzonentabellen nicht automatisch über das Internet geprüft werden sollen) – empfohlen</translation>
    </message>
    <message>
        <source>Take this computer&apos;s time-zone database at start when it is newer than the time zone tables</source>
        <translation>Beim Start die Zeitzonendatenbank dieses Computers übernehmen, wenn sie neuer als die Zeitzonentabellen ist</translation>
    </message>
    <message>
        <source>Flag Use in Main Window</source>
        <translation>Flaggen im Hauptfenster</translation>
    </message>
    <message>
        <source>Show country flag</source>
        <translation>Landesflagge zeigen</translation>
    </message>
    <message>
        <source>Show State flag (or local flag)</source>
        <translation>Flagge des Bundesstaats (oder Ortsflagge) zeigen</translation>
    </message>
    <message>
        <source>Show clock changes coming within</source>
        <translation>Zeitumstellungen anzeigen innerhalb von</translation>
    </message>
    <message>
        <source>days (0: never)</source>
        <translation>Tagen (0: nie)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Entry 1 is your own location. If you change it to something wrong,  all times in the program might change. Make sure your PC&apos;s time corresponds to this entry. Are you sure that you want to do that?</source>
        <translation>Eintrag 1 ist Ihr eigener Ort. Wenn Sie ihn falsch ändern, können sich alle Zeiten im Programm ändern. Achten Sie darauf, dass die Uhrzeit Ihres Computers zu diesem Eintrag passt. Möchten Sie ihn wirklich ändern?</translation>
    </message>
    <message>
        <source>This hourglass is not really clickable, but the same hourglass in Time Zone Information screen is, and will give you a list of all DST changes for the selected city from about 1850 to today. The list shows the GMT time and then corresponding time in the selected city, for each DST change. Note that the format of the GMT time and the city itself are taken from the two input fields on this screen.</source>
        <translation>Diese Sanduhr lässt sich nicht anklicken, die gleiche Sanduhr im Fenster „Zeitzoneninformation“ aber schon: Sie liefert eine Liste aller Sommerzeitumstellungen der gewählten Stadt von etwa 1850 bis heute. Die Liste zeigt zu jeder Umstellung die GMT-Zeit und die zugehörige Zeit in der Stadt. Das Format der GMT-Zeit und der Stadtzeit stammt aus den beiden Eingabefeldern auf dieser Seite.</translation>
    </message>
</context>
<context>
    <name>chronivo::PlacesPlannerWindow</name>
    <message>
        <source>Planner for Many Places</source>
        <translation>Planer für viele Orte</translation>
    </message>
    <message>
        <source>Date at the first place:</source>
        <translation>Datum am ersten Ort:</translation>
    </message>
    <message>
        <source>Hours at every place</source>
        <translation>Stunden an jedem Ort</translation>
    </message>
    <message>
        <source>One row a place, one column an hour at the first place</source>
        <translation>Eine Zeile je Ort, eine Spalte je Stunde am ersten Ort</translation>
    </message>
    <message>
        <source>Working hours of the chosen place:</source>
        <translation>Arbeitszeit des gewählten Ortes:</translation>
    </message>
    <message>
        <source>Working hours of the chosen place: from</source>
        <translation>Arbeitszeit des gewählten Ortes: von</translation>
    </message>
    <message>
        <source>Working hours of the chosen place: to</source>
        <translation>Arbeitszeit des gewählten Ortes: bis</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>&amp;Add place...</source>
        <translation>Ort &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Main window&apos;s places</source>
        <translation>Orte des &amp;Hauptfensters</translation>
    </message>
    <message>
        <source>&amp;Favorites&apos; places</source>
        <translation>Orte der &amp;Favoriten</translation>
    </message>
    <message>
        <source>The &amp;Favorites</source>
        <translation>&amp;Die Favoriten</translation>
    </message>
    <message>
        <source>From a &amp;List File...</source>
        <translation>Aus einer &amp;Listendatei...</translation>
    </message>
    <message>
        <source>&amp;Remove place</source>
        <translation>Ort &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Copy hour</source>
        <translation>Stunde &amp;kopieren</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places. Leave out its last %2 to add these?</source>
        <translation>Der Planer zeigt bis zu %1 Orte. Die letzten %2 weglassen, um diese hinzuzufügen?</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places.</source>
        <translation>Der Planer zeigt bis zu %1 Orte.</translation>
    </message>
    <message>
        <source>The favorites name no places.</source>
        <translation>Die Favoriten enthalten keine Orte.</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places: the favorites&apos; last %2 are left out.</source>
        <translation>Der Planer zeigt bis zu %1 Orte: Die letzten %2 Favoriten werden weggelassen.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Add places to plan a call across them.</source>
        <translation>Fügen Sie Orte hinzu, um ein Gespräch über alle zu planen.</translation>
    </message>
    <message>
        <source>The clocks moved by %1 since the hour before</source>
        <translation>Die Uhren wurden seit der Stunde davor um %1 umgestellt</translation>
    </message>
    <message>
        <source>Working hours in every place (at the first place): %1</source>
        <translation>Arbeitszeit an jedem Ort (am ersten Ort): %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>chronivo::ReportEditor</name>
    <message>
        <source>The report could not be written to %1</source>
        <translation>Der Bericht konnte nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>No text editor could be started. The report is in %1</source>
        <translation>Es konnte kein Texteditor gestartet werden. Der Bericht liegt in %1</translation>
    </message>
    <message>
        <source>Sorry, you haven&apos;t created any report yet, please use Time Calculator first</source>
        <translation>Sie haben noch keinen Bericht erstellt; verwenden Sie zuerst den Zeitrechner</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the report %1 could not be read</source>
        <translation>der Bericht %1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>chronivo::SearchWindow</name>
    <message>
        <source>You have to select a time zone to see information about it.
Hint: type a city above and click Search and then select from the list below.</source>
        <translation>Wählen Sie eine Zeitzone aus, um Informationen darüber zu sehen.
Tipp: Geben Sie oben eine Stadt ein, klicken Sie auf „Suchen“ und wählen Sie dann aus der Liste darunter.</translation>
    </message>
    <message>
        <source>Please select which city to replace, don&apos;t type it</source>
        <translation>Bitte wählen Sie die zu ersetzende Stadt aus, statt sie einzutippen</translation>
    </message>
    <message>
        <source>Search City</source>
        <translation>Stadt suchen</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Search text in cities, countries and islands</source>
        <translation>Text in Städten, Ländern und Inseln suchen</translation>
    </message>
    <message>
        <source>Exact accents</source>
        <translation>Genaue Akzente</translation>
    </message>
    <message>
        <source>Find á only where á is typed</source>
        <translation>„á“ nur finden, wo „á“ eingegeben ist</translation>
    </message>
    <message>
        <source>Islands</source>
        <translation>Inseln</translation>
    </message>
    <message>
        <source>Search islands only</source>
        <translation>Nur Inseln suchen</translation>
    </message>
    <message>
        <source>Use all cities</source>
        <translation>Alle Städte verwenden</translation>
    </message>
    <message>
        <source>Uncheck=search distinct</source>
        <translation>Ohne Häkchen: nur eine Stadt je Zeitzone suchen</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Gefundene Orte</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Get details sel.city</source>
        <translation>Details zur gewählten Stadt</translation>
    </message>
    <message>
        <source>Jump to map with sel.city centered</source>
        <translation>Zur Karte springen, gewählte Stadt in der Mitte</translation>
    </message>
    <message>
        <source>Jump to map</source>
        <translation>Zur Karte springen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <source>Select city</source>
        <translation>Stadt wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Select which city to replace</source>
        <translation>Wählen Sie, welche Stadt ersetzt wird</translation>
    </message>
    <message>
        <source>instead of</source>
        <translation>anstelle von</translation>
    </message>
    <message>
        <source>Select instead of city to the right</source>
        <translation>Anstelle der Stadt rechts wählen</translation>
    </message>
    <message>
        <source>Select instead of</source>
        <translation>Wählen anstelle von</translation>
    </message>
    <message>
        <source>The main window&apos;s row the selected city replaces</source>
        <translation>Die Zeile des Hauptfensters, die die gewählte Stadt ersetzt</translation>
    </message>
    <message>
        <source>You have to load the map once before island search is possible</source>
        <translation>Die Karte muss einmal geladen sein, bevor Inseln gesucht werden können</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was found on the map, probably it is an island. Do you want to jump there?</source>
        <translation>„%1“ wurde auf der Karte gefunden, vermutlich eine Insel. Möchten Sie dorthin springen?</translation>
    </message>
    <message>
        <source>Untick &apos;Exact accents&apos; so that for instance &apos;Bogota&apos; also finds &apos;Bogotá&apos;.</source>
        <translation>Entfernen Sie das Häkchen bei „Genaue Akzente“, damit zum Beispiel „Bogota“ auch „Bogotá“ findet.</translation>
    </message>
    <message>
        <source>You must select a city before you can see it on the world map</source>
        <translation>Wählen Sie eine Stadt aus, um sie auf der Weltkarte zu sehen</translation>
    </message>
    <message>
        <source>You didn&apos;t click on an entry to select it.</source>
        <translation>Sie haben keinen Eintrag angeklickt.</translation>
    </message>
</context>
<context>
    <name>chronivo::SelectZoneWindow</name>
    <message>
        <source>Select City</source>
        <translation>Stadt wählen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Jump to map from selected city</source>
        <translation>Von der gewählten Stadt zur Karte springen</translation>
    </message>
    <message>
        <source>You must select a city before you can see it on the world map.</source>
        <translation>Wählen Sie eine Stadt aus, um sie auf der Weltkarte zu sehen.</translation>
    </message>
</context>
<context>
    <name>chronivo::ServerCheck</name>
    <message>
        <source>Downloading %1 ...</source>
        <translation>%1 wird heruntergeladen ...</translation>
    </message>
</context>
<context>
    <name>chronivo::SystemTzdata</name>
    <message>
        <source>Time-zone tables updated from %1 to %2 (this computer&apos;s time-zone database): %3 zone changed</source>
        <translation>Zeitzonentabellen von %1 auf %2 aktualisiert (Zeitzonendatenbank dieses Computers): %3 Zeitzone geändert</translation>
    </message>
    <message>
        <source>Time-zone tables updated from %1 to %2 (this computer&apos;s time-zone database): %3 zones changed</source>
        <translation>Zeitzonentabellen von %1 auf %2 aktualisiert (Zeitzonendatenbank dieses Computers): %3 Zeitzonen geändert</translation>
    </message>
    <message>
        <source>This computer&apos;s time-zone database %1 was not taken, the tables stay at %2: %3</source>
        <translation>Die Zeitzonendatenbank %1 dieses Computers wurde nicht übernommen, die Tabellen bleiben bei %2: %3</translation>
    </message>
</context>
<context>
    <name>chronivo::TableInfoWindow</name>
    <message>
        <source>Time Zone Table changes</source>
        <translation>Änderungen der Zeitzonentabelle</translation>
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
        <translation>Zeitrechner</translation>
    </message>
    <message>
        <source>Use this form to find out what the time is in one or several other places, given the time and the place to the left. The default is your current place and time.</source>
        <translation>Hier finden Sie heraus, wie spät es an einem oder mehreren anderen Orten ist, ausgehend von der Uhrzeit und dem Ort links. Vorgegeben sind Ihr Ort und die aktuelle Uhrzeit.</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Now!</source>
        <translation>Jetzt!</translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation>Sommerzeit</translation>
    </message>
    <message>
        <source>City for the above time</source>
        <translation>Stadt zur obigen Uhrzeit</translation>
    </message>
    <message>
        <source>Manage Favorites</source>
        <translation>Favoriten verwalten</translation>
    </message>
    <message>
        <source>Make a list of your contacts in the world</source>
        <translation>Eine Liste Ihrer Kontakte in aller Welt anlegen</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Besprechungsplaner</translation>
    </message>
    <message>
        <source>Show possible online meeting</source>
        <translation>Mögliche Online-Besprechung zeigen</translation>
    </message>
    <message>
        <source>Many Places...</source>
        <translation>Viele Orte...</translation>
    </message>
    <message>
        <source>Plan a meeting across many places</source>
        <translation>Eine Besprechung über viele Orte planen</translation>
    </message>
    <message>
        <source>Show time for ...</source>
        <translation>Uhrzeit zeigen für ...</translation>
    </message>
    <message>
        <source>Single city</source>
        <translation>Eine Stadt</translation>
    </message>
    <message>
        <source>Main Window cities</source>
        <translation>Städte im Hauptfenster</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>All countries (distinct cities)</source>
        <translation>Alle Länder (eine Stadt je Zeitzone)</translation>
    </message>
    <message>
        <source>Show DST start and end</source>
        <translation>Beginn und Ende der Sommerzeit zeigen</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Sortierung</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>GMT offset</source>
        <translation>Abstand zu GMT</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Ursprüngliche Reihenfolge</translation>
    </message>
    <message>
        <source>Daylight saving start date</source>
        <translation>Beginn der Sommerzeit</translation>
    </message>
    <message>
        <source>Daylight saving end date</source>
        <translation>Ende der Sommerzeit</translation>
    </message>
    <message>
        <source>ISO 3-letter country code</source>
        <translation>Dreistelliger ISO-Ländercode</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>Bericht &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Yearly DST report</source>
        <translation>&amp;Jährlicher Sommerzeitbericht</translation>
    </message>
    <message>
        <source>Report of DST for all cities with DST</source>
        <translation>Bericht der Sommerzeit aller Städte mit Sommerzeit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Please type year</source>
        <translation>Bitte geben Sie das Jahr ein</translation>
    </message>
    <message>
        <source>Yearly Report</source>
        <translation>Jahresbericht</translation>
    </message>
    <message>
        <source> (%1 %2 is taken as %3 %4)</source>
        <translation> (%1. %2 wird als %3. %4 gerechnet)</translation>
    </message>
    <message>
        <source>Something is wrong with entry %1!</source>
        <translation>Mit Eintrag %1 stimmt etwas nicht!</translation>
    </message>
</context>
<context>
    <name>chronivo::TimeSyncWindow</name>
    <message>
        <source>Time Synchronization</source>
        <translation>Zeitsynchronisierung</translation>
    </message>
    <message>
        <source>Time Server:</source>
        <translation>Zeitserver:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Debug Output:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>&amp;Sync System Clock</source>
        <translation>Systemuhr &amp;synchronisieren</translation>
    </message>
    <message>
        <source>&amp;Open Date/Time</source>
        <translation>Datum/Uhrzeit ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>This desktop has no date and time settings that Chronivo knows how to open.</source>
        <translation>Dieser Desktop hat keine Einstellungen für Datum und Uhrzeit, die Chronivo öffnen kann.</translation>
    </message>
    <message>
        <source>connected to the time server</source>
        <translation>mit dem Zeitserver verbunden</translation>
    </message>
    <message>
        <source>error received: </source>
        <translation>Fehler erhalten: </translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>Verbindung geschlossen</translation>
    </message>
    <message>
        <source>closing connection</source>
        <translation>Verbindung wird geschlossen</translation>
    </message>
    <message>
        <source>Type the URL of the server, e.g. %1</source>
        <translation>Geben Sie die Adresse des Servers ein, z. B. %1</translation>
    </message>
    <message>
        <source>Type server name</source>
        <translation>Servername eingeben</translation>
    </message>
    <message>
        <source>target: </source>
        <translation>Ziel: </translation>
    </message>
    <message>
        <source>opening connection</source>
        <translation>Verbindung wird geöffnet</translation>
    </message>
    <message>
        <source>error received: not a server name</source>
        <translation>Fehler erhalten: kein Servername</translation>
    </message>
    <message>
        <source>sockets closed</source>
        <translation>Sockets geschlossen</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 second behind the time server.</source>
        <translation>Die Uhr dieses Computers ging %1 Sekunde gegenüber dem Zeitserver nach.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 seconds behind the time server.</source>
        <translation>Die Uhr dieses Computers ging %1 Sekunden gegenüber dem Zeitserver nach.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 second behind the time server.</source>
        <translation>Die Uhr dieses Computers geht %1 Sekunde gegenüber dem Zeitserver nach.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 seconds behind the time server.</source>
        <translation>Die Uhr dieses Computers geht %1 Sekunden gegenüber dem Zeitserver nach.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 second ahead of the time server.</source>
        <translation>Die Uhr dieses Computers ging %1 Sekunde gegenüber dem Zeitserver vor.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 seconds ahead of the time server.</source>
        <translation>Die Uhr dieses Computers ging %1 Sekunden gegenüber dem Zeitserver vor.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 second ahead of the time server.</source>
        <translation>Die Uhr dieses Computers geht %1 Sekunde gegenüber dem Zeitserver vor.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 seconds ahead of the time server.</source>
        <translation>Die Uhr dieses Computers geht %1 Sekunden gegenüber dem Zeitserver vor.</translation>
    </message>
    <message>
        <source>The time server&apos;s answer was no valid time. The clock was not changed.</source>
        <translation>Die Antwort des Zeitservers war keine gültige Zeit. Die Uhr wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Time passed not valid. Clock not synchronized</source>
        <translation>Übermittelte Zeit ungültig. Uhr nicht synchronisiert</translation>
    </message>
    <message>
        <source>beginning system clock synchronization</source>
        <translation>Synchronisierung der Systemuhr beginnt</translation>
    </message>
    <message>
        <source>system date (local) : 	</source>
        <translation>Systemdatum (lokal) : 	</translation>
    </message>
    <message>
        <source>synced date (GMT) : 	</source>
        <translation>Synchronisiertes Datum (GMT) : 	</translation>
    </message>
    <message>
        <source>difference : 	</source>
        <translation>Unterschied : 	</translation>
    </message>
    <message>
        <source>Time more than a day from the computer&apos;s clock. Clock not synchronized</source>
        <translation>Zeit weicht mehr als einen Tag von der Computeruhr ab. Uhr nicht synchronisiert</translation>
    </message>
    <message>
        <source>Time before synchronization:</source>
        <translation>Zeit vor der Synchronisierung:</translation>
    </message>
    <message>
        <source>Time after synchronization:</source>
        <translation>Zeit nach der Synchronisierung:</translation>
    </message>
    <message>
        <source>setting this system&apos;s clock</source>
        <translation>Systemuhr wird gestellt</translation>
    </message>
    <message>
        <source>Clock synchronized successfully</source>
        <translation>Uhr erfolgreich synchronisiert</translation>
    </message>
    <message>
        <source>Setting this system&apos;s clock failed. Clock not synchronized</source>
        <translation>Die Systemuhr konnte nicht gestellt werden. Uhr nicht synchronisiert</translation>
    </message>
    <message>
        <source>Set the clock to this time anyway?</source>
        <translation>Die Uhr trotzdem auf diese Zeit stellen?</translation>
    </message>
    <message>
        <source>The clock was set to the server&apos;s time.</source>
        <translation>Die Uhr wurde auf die Zeit des Servers gestellt.</translation>
    </message>
    <message>
        <source>The clock was not changed.</source>
        <translation>Die Uhr wurde nicht geändert.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock agrees with the time server to the second.</source>
        <translation>Die Uhr dieses Computers stimmt sekundengenau mit dem Zeitserver überein.</translation>
    </message>
</context>
</TS>
