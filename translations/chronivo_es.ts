<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>chronivo::AppWindows</name>
    <message>
        <source>No time zone data for %1, see HistoricError.txt</source>
        <translation>No hay datos de zona horaria para %1, vea HistoricError.txt</translation>
    </message>
</context>
<context>
    <name>chronivo::CalendarWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Select month</source>
        <translation>Elegir mes</translation>
    </message>
    <message>
        <source>Type year</source>
        <translation>Escribir año</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>One month back</source>
        <translation>Un mes atrás</translation>
    </message>
    <message>
        <source>Return to current date</source>
        <translation>Volver a la fecha actual</translation>
    </message>
    <message>
        <source>One month forward</source>
        <translation>Un mes adelante</translation>
    </message>
    <message>
        <source>Year must be numeric</source>
        <translation>El año debe ser un número</translation>
    </message>
</context>
<context>
    <name>chronivo::ChangeWords</name>
    <message>
        <source>Clocks go forward %1 on %2 at %3 (%4)</source>
        <translation>Los relojes se adelantan %1 el %2 a las %3 (%4)</translation>
    </message>
    <message>
        <source>Clocks go back %1 on %2 at %3 (%4)</source>
        <translation>Los relojes se atrasan %1 el %2 a las %3 (%4)</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <extracomment>Weekday, day of the month and month, as in &quot;Sunday 14 March&quot;.</extracomment>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>; from then the same time as %1</source>
        <translation>; desde entonces, la misma hora que en %1</translation>
    </message>
    <message>
        <source>; from then %1 ahead of %2</source>
        <translation>; desde entonces, %1 por delante de %2</translation>
    </message>
    <message>
        <source>; from then %1 behind %2</source>
        <translation>; desde entonces, %1 por detrás de %2</translation>
    </message>
    <message>
        <source>%1 hour</source>
        <translation>%1 hora</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 horas</translation>
    </message>
    <message>
        <source>%1 minute</source>
        <translation>%1 minuto</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
</context>
<context>
    <name>chronivo::CityInfo</name>
    <message>
        <source>DST start : </source>
        <translation>Inicio del horario de verano : </translation>
    </message>
    <message>
        <source>DST end : </source>
        <translation>Fin del horario de verano : </translation>
    </message>
    <message>
        <source>Country/Island : </source>
        <translation>País/isla : </translation>
    </message>
    <message>
        <source>Capital : </source>
        <translation>Capital : </translation>
    </message>
    <message>
        <source>City : </source>
        <translation>Ciudad : </translation>
    </message>
    <message>
        <source>3-letter ISO country code : </source>
        <translation>Código ISO de país de 3 letras : </translation>
    </message>
    <message>
        <source>Offset from GMT : </source>
        <translation>Diferencia con GMT : </translation>
    </message>
    <message>
        <source>Start Date rule : </source>
        <translation>Regla de inicio : </translation>
    </message>
    <message>
        <source>End Date rule : </source>
        <translation>Regla de fin : </translation>
    </message>
    <message>
        <source>No known daylight saving for this entry</source>
        <translation>No se conoce horario de verano para esta entrada</translation>
    </message>
    <message>
        <source>Current time : </source>
        <translation>Hora actual : </translation>
    </message>
    <message>
        <source>Current offset from %1 : </source>
        <translation>Diferencia actual con %1 : </translation>
    </message>
    <message>
        <source>Next clock change: </source>
        <translation>Próximo cambio de hora: </translation>
    </message>
    <message>
        <source>none in the next %1 years</source>
        <translation>ninguno en los próximos %1 años</translation>
    </message>
</context>
<context>
    <name>chronivo::CityInfoWindow</name>
    <message>
        <source>Time Zone Information</source>
        <translation>Información de la zona horaria</translation>
    </message>
    <message>
        <source>Click for all timezone transitions since 1850</source>
        <translation>Pulse para ver todos los cambios de hora desde 1850</translation>
    </message>
    <message>
        <source>Historic Info</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Country flag</source>
        <translation>Bandera del país</translation>
    </message>
    <message>
        <source>State flag/local flag</source>
        <translation>Bandera del estado/bandera local</translation>
    </message>
    <message>
        <source>City has DST active</source>
        <translation>La ciudad está en horario de verano</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>chronivo::EngineText</name>
    <message>
        <source>Your system time zone corresponds to:</source>
        <translation>La zona horaria de su sistema corresponde a:</translation>
    </message>
    <message>
        <source>Daylight Saving *is* active</source>
        <translation>El horario de verano *está* en vigor</translation>
    </message>
    <message>
        <source>Daylight Saving is *not* active</source>
        <translation>El horario de verano *no* está en vigor</translation>
    </message>
    <message>
        <source>GMT offset :  %1</source>
        <translation>Diferencia con GMT :  %1</translation>
    </message>
    <message>
        <source>Start date :  %1</source>
        <translation>Inicio :  %1</translation>
    </message>
    <message>
        <source>End date  :  %1</source>
        <translation>Fin  :  %1</translation>
    </message>
    <message>
        <source>No Daylight saving for this time zone</source>
        <translation>Sin horario de verano en esta zona horaria</translation>
    </message>
    <message>
        <source>Your Entry 1 &apos;%1&apos; corresponds to:</source>
        <translation>Su entrada 1 «%1» corresponde a:</translation>
    </message>
    <message>
        <source>No Daylight saving for this City</source>
        <translation>Sin horario de verano en esta ciudad</translation>
    </message>
    <message>
        <source>The City &apos;%1&apos; has the time zone of your system (%2) and could be selected for Entry 1. But it is preferable to select the closest city to where you are.</source>
        <translation>La ciudad «%1» tiene la zona horaria de su sistema (%2) y podría elegirse para la entrada 1. Pero es preferible elegir la ciudad más cercana a donde se encuentra.</translation>
    </message>
    <message>
        <source>The City &apos;%1&apos; could be selected for Entry 1, because it matches the time zone of your system. But it is preferable to select the closest city to where you are.</source>
        <translation>La ciudad «%1» podría elegirse para la entrada 1, porque coincide con la zona horaria de su sistema. Pero es preferible elegir la ciudad más cercana a donde se encuentra.</translation>
    </message>
    <message>
        <source>There is no City in Chronivo that matches the time zone of your system. This can happen because the system&apos;s time zone data get outdated with time.</source>
        <translation>Chronivo no tiene ninguna ciudad que coincida con la zona horaria de su sistema. Puede ocurrir porque los datos de zonas horarias del sistema se quedan anticuados con el tiempo.</translation>
    </message>
    <message>
        <source>Your system time zone setting matches!</source>
        <translation>¡La zona horaria de su sistema coincide!</translation>
    </message>
    <message>
        <source>Your system time zone settings don&apos;t match. You should select a different City for Entry 1, or maybe change the time zone of your system. %1</source>
        <translation>La configuración de zona horaria de su sistema no coincide. Elija otra ciudad para la entrada 1 o cambie la zona horaria de su sistema. %1</translation>
    </message>
    <message>
        <source>Entry 1 is &apos;%1&apos;, which has the time zone of your system, so the times Chronivo shows are right. If you live elsewhere in that time zone, you can select your own city for Entry 1 in the Main Window.</source>
        <translation>La entrada 1 es «%1», que tiene la zona horaria de su sistema, así que las horas que muestra Chronivo son correctas. Si vive en otro lugar de esa zona horaria, puede elegir su ciudad para la entrada 1 en la ventana principal.</translation>
    </message>
    <message>
        <source>Your first action should be to select your city for Entry 1 in the Main Window. Until you do that, the times Chronivo shows for your place may be wrong. %1</source>
        <translation>Lo primero es elegir su ciudad para la entrada 1 en la ventana principal. Hasta entonces, las horas que Chronivo muestra para su lugar pueden ser incorrectas. %1</translation>
    </message>
    <message>
        <source>Welcome to Chronivo!</source>
        <translation>¡Bienvenido a Chronivo!</translation>
    </message>
    <message>
        <source>Please select your location from the list:</source>
        <translation>Elija su ubicación en la lista:</translation>
    </message>
    <message>
        <source>No islands found with text &apos;%1&apos;. </source>
        <translation>No se encontraron islas con el texto «%1». </translation>
    </message>
    <message>
        <source>No countries or cities found with text &apos;%1&apos;. </source>
        <translation>No se encontraron países ni ciudades con el texto «%1». </translation>
    </message>
    <message>
        <source>Note that Search is not case sensitive.</source>
        <translation>La búsqueda no distingue entre mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>You might want to search it with &apos;Search accents&apos; checked so that for instance &apos;Bogotá&apos; will be found when searching for &apos;Bogota&apos;. If you know where the accents should be, searching for &apos;Bogotá&apos; directly is much quicker, instead of using the checkbox. Direct lookup without checkbox takes 1-2 seconds, while with checkbox can take up to 30 seconds. If you know that you are looking for &apos;São Bernardo&apos; then searching &apos;o bernardo&apos; is much quicker, especially if you don&apos;t know how to type the letter &apos;ã&apos;.</source>
        <translation>Pruebe a buscar con «Buscar acentos» marcado, para que por ejemplo «Bogotá» aparezca al buscar «Bogota». Si sabe dónde van los acentos, buscar «Bogotá» directamente es mucho más rápido que marcar la casilla. La búsqueda directa sin la casilla tarda 1-2 segundos; con la casilla, hasta 30 segundos. Si busca «São Bernardo», buscar «o bernardo» es mucho más rápido, sobre todo si no sabe cómo escribir la letra «ã».</translation>
    </message>
    <message>
        <source>Hint: type a city above and click Search and then select from the list below.</source>
        <translation>Consejo: escriba una ciudad arriba, pulse Buscar y elija en la lista de abajo.</translation>
    </message>
    <message>
        <source>You must choose the cities first</source>
        <translation>Primero debe elegir las ciudades</translation>
    </message>
    <message>
        <source>The Start of City1</source>
        <translation>El inicio de la ciudad 1</translation>
    </message>
    <message>
        <source>The End of City1</source>
        <translation>El final de la ciudad 1</translation>
    </message>
    <message>
        <source>The Start of City2</source>
        <translation>El inicio de la ciudad 2</translation>
    </message>
    <message>
        <source>The End of City2</source>
        <translation>El final de la ciudad 2</translation>
    </message>
    <message>
        <source>%1 is not numeric</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <source>%1 is not 0-24</source>
        <translation>%1 no está entre 0 y 24</translation>
    </message>
    <message>
        <source>Start of City1 must be before End</source>
        <translation>El inicio de la ciudad 1 debe ser anterior al final</translation>
    </message>
    <message>
        <source>Start of City2 must be before End</source>
        <translation>El inicio de la ciudad 2 debe ser anterior al final</translation>
    </message>
    <message>
        <source>Hour(s) be must numerical</source>
        <translation>La hora debe ser un número</translation>
    </message>
    <message>
        <source>Hour(s) must be less than 24</source>
        <translation>La hora debe ser menor que 24</translation>
    </message>
    <message>
        <source>Minute(s) must be numerical</source>
        <translation>Los minutos deben ser un número</translation>
    </message>
    <message>
        <source>Minute(s) must be less than 60</source>
        <translation>Los minutos deben ser menos de 60</translation>
    </message>
    <message>
        <source>Second(s) must be numerical</source>
        <translation>Los segundos deben ser un número</translation>
    </message>
    <message>
        <source>Second(s) must be less than 60</source>
        <translation>Los segundos deben ser menos de 60</translation>
    </message>
    <message>
        <source>Year must be numerical</source>
        <translation>El año debe ser un número</translation>
    </message>
    <message>
        <source>Day of month must be numerical</source>
        <translation>El día del mes debe ser un número</translation>
    </message>
    <message>
        <source>Day of month must be less than or equal 31</source>
        <translation>El día del mes debe ser menor o igual que 31</translation>
    </message>
    <message>
        <source>Month must be one of the month names</source>
        <translation>El mes debe ser uno de los nombres de mes</translation>
    </message>
    <message>
        <source>Please select City by clicking in the box below</source>
        <translation>Elija una ciudad haciendo clic en el cuadro de abajo</translation>
    </message>
    <message>
        <source>You selected to show time for a Single City, but you didn&apos;t select the Single City. Please click on the box below &apos;Single City&apos; to select the city.</source>
        <translation>Eligió mostrar la hora de una ciudad, pero no eligió la ciudad. Haga clic en el cuadro bajo «Una ciudad» para elegirla.</translation>
    </message>
    <message>
        <source>Please define favorites before using them in a report</source>
        <translation>Defina favoritos antes de usarlos en un informe</translation>
    </message>
    <message>
        <source>Hint: use the Manage Favorites button</source>
        <translation>Sugerencia: use el botón «Gestionar favoritos»</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: clocks went from %3 to %4 on %5.</source>
        <translation>%1 no existe en %2: los relojes pasaron de las %3 a las %4 el %5.</translation>
    </message>
    <message>
        <source>%1 does not exist in %2: clocks went from %3 %4 to %5 %6.</source>
        <translation>%1 no existe en %2: los relojes pasaron de %3 %4 a %5 %6.</translation>
    </message>
    <message>
        <source>Year must be numerical, &apos;%1&apos; is not valid</source>
        <translation>El año debe ser un número; «%1» no es válido</translation>
    </message>
    <message>
        <source>Year must be between 1 and 9999, &apos;%1&apos; is not</source>
        <translation>El año debe estar entre 1 y 9999; «%1» no lo está</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>es una tubería (FIFO), no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes, more than such a file can hold</source>
        <translation>ocupa más de %1 bytes, más de lo que puede contener un archivo así</translation>
    </message>
    <message>
        <source>Timezone %1 &apos;%2&apos; was not found, skipping</source>
        <translation>No se encontró la zona horaria %1 «%2»; se omite</translation>
    </message>
    <message>
        <source>Sunrise : %1</source>
        <translation>Salida : %1</translation>
    </message>
    <message>
        <source>Sunset  : %1</source>
        <translation>Puesta : %1</translation>
    </message>
    <message>
        <source>Distance from %1: %2 km</source>
        <translation>Distancia desde %1: %2 km</translation>
    </message>
    <message>
        <source>Dist.%1:%2km</source>
        <translation>Dist.%1:%2km</translation>
    </message>
    <message>
        <source>No home folder is known for the user, so Chronivo cannot save its files.</source>
        <translation>No se conoce ninguna carpeta personal del usuario, así que Chronivo no puede guardar sus archivos.</translation>
    </message>
    <message>
        <source>Chronivo cannot write in its program folder %1 nor in %2, so it cannot save its files.</source>
        <translation>Chronivo no puede escribir en su carpeta de programa %1 ni en %2, así que no puede guardar sus archivos.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used: %2. It could not be moved aside, and Chronivo starts with new settings.</source>
        <translation>No se pudo usar el archivo de configuración %1: %2. No se pudo apartar, y Chronivo se inicia con una configuración nueva.</translation>
    </message>
    <message>
        <source>The settings file %1 could not be used: %2. It has been kept as %3, and Chronivo starts with new settings.</source>
        <translation>No se pudo usar el archivo de configuración %1: %2. Se ha guardado como %3, y Chronivo se inicia con una configuración nueva.</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it selects no place to show</source>
        <translation>no elige ningún lugar que mostrar</translation>
    </message>
    <message>
        <source>The settings file %1 is read-only. Chronivo uses the settings it holds, but the changes you make now will not be saved in it.</source>
        <translation>El archivo de configuración %1 es de solo lectura. Chronivo usa la configuración que contiene, pero los cambios que haga ahora no se guardarán en él.</translation>
    </message>
    <message>
        <source>The setting %1 in timezone.ini cannot be used (%2), so Chronivo uses its default instead.</source>
        <translation>No se puede usar el ajuste %1 de timezone.ini (%2), así que Chronivo usa su valor predeterminado.</translation>
    </message>
    <message>
        <source>From Year has to be numeric</source>
        <translation>El año inicial debe ser un número</translation>
    </message>
    <message>
        <source>To Year has to be numeric</source>
        <translation>El año final debe ser un número</translation>
    </message>
    <message>
        <source>From Year must be between 1 and 3000</source>
        <translation>El año inicial debe estar entre 1 y 3000</translation>
    </message>
    <message>
        <source>To Year must be between 1 and 3000</source>
        <translation>El año final debe estar entre 1 y 3000</translation>
    </message>
    <message>
        <source>There were more than 9 selected entries, unselecting the last. If you need more than 9 entries, consider to use Time Calculator with default time (current) and all distinct cities of the world, it will give you the time for hundreds of cities. If you want to define a long list of your own choice of people/places/cities you can do that with Manage Favorites, and then print a report of current time for all of them.</source>
        <translation>Había más de 9 entradas seleccionadas; se deselecciona la última. Si necesita más de 9 entradas, use la calculadora de horas con la hora predeterminada (actual) y todas las ciudades del mundo de zona distinta: le dará la hora de cientos de ciudades. Si quiere definir una lista larga de personas, lugares o ciudades de su elección, puede hacerlo con «Gestionar favoritos» e imprimir después un informe con la hora actual de todos ellos.</translation>
    </message>
    <message>
        <source>Error when determining Daylight Saving from registry</source>
        <translation>Error al determinar el horario de verano a partir de la configuración del sistema</translation>
    </message>
    <message>
        <source>No home site is set (the setting CHV_Server is &quot;%1&quot;).</source>
        <translation>No hay ningún sitio web configurado (el ajuste CHV_Server es «%1»).</translation>
    </message>
    <message>
        <source>No internet connection detected</source>
        <translation>No se detectó ninguna conexión a Internet</translation>
    </message>
    <message>
        <source>The answer of %1 is not a server.inf: %2. Nothing was changed.</source>
        <translation>La respuesta de %1 no es un server.inf: %2. No se cambió nada.</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>it is not text</source>
        <translation>no es texto</translation>
    </message>
    <message>
        <source>it names no version (an empty file, or a page of another kind such as the sign-in page of a network)</source>
        <translation>no indica ninguna versión (un archivo vacío o una página de otro tipo, como la de inicio de sesión de una red)</translation>
    </message>
    <message>
        <source>its %1 is longer than %2 characters</source>
        <translation>su campo %1 tiene más de %2 caracteres</translation>
    </message>
    <message>
        <source>its %1 holds control characters</source>
        <translation>su campo %1 contiene caracteres de control</translation>
    </message>
    <message>
        <source>The home site names a new address, %1, which is not taken: a new address must be a web address reached over https (or over the scheme in use). The checks stay with %2.</source>
        <translation>El sitio web indica una nueva dirección, %1, que no se adopta: una dirección nueva debe ser una dirección web accesible por https (o por el esquema en uso). Las comprobaciones siguen en %2.</translation>
    </message>
    <message>
        <source>The home site has moved to %1; the next check asks there.</source>
        <translation>El sitio web se ha trasladado a %1; la próxima comprobación consultará allí.</translation>
    </message>
    <message>
        <source>There is a new version of this program (Chronivo ver. %1). Please contact your distributor for a new version.</source>
        <translation>Hay una nueva versión de este programa (Chronivo versión %1). Póngase en contacto con su distribuidor para obtenerla.</translation>
    </message>
    <message>
        <source>You could also try %1</source>
        <translation>También puede probar en %1</translation>
    </message>
    <message>
        <source>Your version of the Time Zone Table (ver. %1) is the same as the file on the server. Are you sure you want to download it now?</source>
        <translation>Su versión de la tabla de zonas horarias (versión %1) es la misma que la del archivo del servidor. ¿Seguro que quiere descargarla ahora?</translation>
    </message>
    <message>
        <source>There is a new version of the Time Zone Table (ver. %1).</source>
        <translation>Hay una nueva versión de la tabla de zonas horarias (versión %1).</translation>
    </message>
    <message>
        <source>Do you want to download it now?</source>
        <translation>¿Quiere descargarla ahora?</translation>
    </message>
    <message>
        <source>The time zone tables (ver. %1) were not installed: %2</source>
        <translation>No se instalaron las tablas de zonas horarias (versión %1): %2</translation>
    </message>
    <message>
        <source>The tables in use stay as they are.</source>
        <translation>Las tablas en uso se quedan como están.</translation>
    </message>
    <message>
        <source>the server names its version in a way that is not a file name.</source>
        <translation>el servidor indica su versión de una forma que no es un nombre de archivo.</translation>
    </message>
    <message>
        <source>another Chronivo is installing tables in %1.</source>
        <translation>otro Chronivo está instalando tablas en %1.</translation>
    </message>
    <message>
        <source>%1 could not be saved in %2: %3.</source>
        <translation>no se pudo guardar %1 en %2: %3.</translation>
    </message>
    <message>
        <source>city.txt holds no places.</source>
        <translation>city.txt no contiene ningún lugar.</translation>
    </message>
    <message>
        <source>Historic.txt cannot be read.</source>
        <translation>No se puede leer Historic.txt.</translation>
    </message>
    <message>
        <source>Historic.txt holds no zone lines.</source>
        <translation>Historic.txt no contiene ninguna línea de zona.</translation>
    </message>
    <message>
        <source>Historic.txt gives %1 error lines, the first:</source>
        <translation>Historic.txt da %1 líneas de error; las primeras:</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use, among them places you use: %3.</source>
        <translation>ya no incluyen %1 de los %2 lugares de las tablas en uso, entre ellos lugares que usted usa: %3.</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use.</source>
        <translation>ya no incluyen %1 de los %2 lugares de las tablas en uso.</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use, among them places you use: %3</source>
        <translation>ya no incluyen %1 de los %2 lugares de las tablas en uso, entre ellos lugares que usted usa: %3</translation>
    </message>
    <message>
        <source>no longer list %1 of the %2 places of the tables in use</source>
        <translation>ya no incluyen %1 de los %2 lugares de las tablas en uso</translation>
    </message>
    <message>
        <source>The time zone tables (ver. %1) %2.</source>
        <translation>Las tablas de zonas horarias (versión %1) %2.</translation>
    </message>
    <message>
        <source>The notes of this version:</source>
        <translation>Las notas de esta versión:</translation>
    </message>
    <message>
        <source>The server gives no notes for this version.</source>
        <translation>El servidor no da notas para esta versión.</translation>
    </message>
    <message>
        <source>(and %1 more lines)</source>
        <translation>(y %1 líneas más)</translation>
    </message>
    <message>
        <source>Install them anyway?</source>
        <translation>¿Instalarlas de todos modos?</translation>
    </message>
    <message>
        <source>the tables in use could not be backed up (%1).</source>
        <translation>no se pudo hacer una copia de seguridad de las tablas en uso (%1).</translation>
    </message>
    <message>
        <source>The download of %1 was cancelled.</source>
        <translation>Se canceló la descarga de %1.</translation>
    </message>
    <message>
        <source>The download of %1 timed out: the exchange with the server did not finish within %2 seconds.</source>
        <translation>La descarga de %1 superó el tiempo de espera: el intercambio con el servidor no terminó en %2 segundos.</translation>
    </message>
    <message>
        <source>The download of %1 was refused: the file is larger than %2 bytes.</source>
        <translation>Se rechazó la descarga de %1: el archivo ocupa más de %2 bytes.</translation>
    </message>
    <message>
        <source>The download of %1 timed out: no data for %2 seconds.</source>
        <translation>La descarga de %1 superó el tiempo de espera: no llegaron datos en %2 segundos.</translation>
    </message>
    <message>
        <source>The download of %1 failed: more than %2 redirects.</source>
        <translation>La descarga de %1 falló: más de %2 redirecciones.</translation>
    </message>
    <message>
        <source>The download of %1 failed: the connection closed after %2 of %3 bytes.</source>
        <translation>La descarga de %1 falló: la conexión se cerró tras %2 de %3 bytes.</translation>
    </message>
    <message>
        <source>The download of %1 failed: %2.</source>
        <translation>La descarga de %1 falló: %2.</translation>
    </message>
    <message>
        <source>the zone %1 of %2 is not in %3</source>
        <translation>la zona %1 de %2 no está en %3</translation>
    </message>
    <message>
        <source>the city list of %1 holds no places</source>
        <translation>la lista de ciudades de %1 no contiene ningún lugar</translation>
    </message>
    <message>
        <source>no temporary folder</source>
        <translation>no hay carpeta temporal</translation>
    </message>
    <message>
        <source>the city list could not be written: %1</source>
        <translation>no se pudo escribir la lista de ciudades: %1</translation>
    </message>
    <message>
        <source>the converted table could not be fitted to the engine: %1</source>
        <translation>no se pudo adaptar la tabla convertida al programa: %1</translation>
    </message>
    <message>
        <source>the converted table could not be written: %1</source>
        <translation>no se pudo escribir la tabla convertida: %1</translation>
    </message>
    <message>
        <source>the converted table is not usable: %1</source>
        <translation>la tabla convertida no se puede usar: %1</translation>
    </message>
    <message>
        <source>the converted table disagrees with the compiled zones of %1: %2</source>
        <translation>la tabla convertida no coincide con las zonas compiladas de %1: %2</translation>
    </message>
    <message>
        <source>another program is installing tables in %1</source>
        <translation>otro programa está instalando tablas en %1</translation>
    </message>
    <message>
        <source>the tables in %1 cannot be written: %2</source>
        <translation>no se pueden escribir las tablas de %1: %2</translation>
    </message>
    <message>
        <source>the tables in %1 could not be replaced: %2</source>
        <translation>no se pudieron sustituir las tablas de %1: %2</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; has no time zone data. The system time zone is at %2 now.</source>
        <translation>La entrada 1 «%1» no tiene datos de zona horaria. La zona horaria del sistema está ahora en %2.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; has no time zone data. The system time zone %2 is at %3 now.</source>
        <translation>La entrada 1 «%1» no tiene datos de zona horaria. La zona horaria del sistema %2 está ahora en %3.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; is at %2 now. The system time zone is at %3 now. All clocks show the right time; offsets from your own place follow entry 1.</source>
        <translation>La entrada 1 «%1» está ahora en %2. La zona horaria del sistema está ahora en %3. Todos los relojes muestran la hora correcta; las diferencias con su propio lugar siguen la entrada 1.</translation>
    </message>
    <message>
        <source>Entry 1 &apos;%1&apos; is at %2 now. The system time zone %3 is at %4 now. All clocks show the right time; offsets from your own place follow entry 1.</source>
        <translation>La entrada 1 «%1» está ahora en %2. La zona horaria del sistema %3 está ahora en %4. Todos los relojes muestran la hora correcta; las diferencias con su propio lugar siguen la entrada 1.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Fatal error trying to read the flags from %1</source>
        <translation>Error grave al leer las banderas de %1</translation>
    </message>
    <message>
        <source>Unexpected sorting error, the program terminates</source>
        <translation>Error de ordenación inesperado; el programa termina</translation>
    </message>
    <message>
        <source>Error while saving Timezone.ini : %1</source>
        <translation>Error al guardar Timezone.ini : %1</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>No place with index %1</source>
        <translation>Ningún lugar con el índice %1</translation>
    </message>
    <message>
        <source>No historic data for %1</source>
        <translation>No hay datos históricos de %1</translation>
    </message>
    <message>
        <source>The zone lines of %1 do not end with max</source>
        <translation>Las líneas de zona de %1 no terminan en max</translation>
    </message>
    <message>
        <source>%1 has no zone line %2</source>
        <translation>%1 no tiene línea de zona %2</translation>
    </message>
    <message>
        <source>Format number %1 out of range</source>
        <translation>Número de formato %1 fuera de rango</translation>
    </message>
    <message>
        <source>More than %1 parts in time format &quot;%2&quot;</source>
        <translation>Más de %1 partes en el formato de hora «%2»</translation>
    </message>
    <message>
        <source>Overflow: offset %1</source>
        <translation>Desbordamiento: diferencia %1</translation>
    </message>
    <message>
        <source>%1 in %2 is not a picture</source>
        <translation>%1 en %2 no es una imagen</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 flag rows</source>
        <translation>%1 línea %2: más de %3 filas de banderas</translation>
    </message>
    <message>
        <source>File not found or not readable: %1</source>
        <translation>Archivo no encontrado o no legible: %1</translation>
    </message>
    <message>
        <source>Cannot replace %1</source>
        <translation>No se puede sustituir %1</translation>
    </message>
    <message>
        <source>Not a country table of the map: %1</source>
        <translation>No es una tabla de países del mapa: %1</translation>
    </message>
    <message>
        <source>More than 2000 places named in %1</source>
        <translation>Más de 2000 lugares nombrados en %1</translation>
    </message>
    <message>
        <source>The time server gives %1 UTC, %2 from this computer&apos;s clock: more than a day, which is more likely a fault of the server than of the clock.</source>
        <translation>El servidor de hora da %1 UTC, %2 respecto al reloj de este equipo: más de un día, lo que probablemente se deba a un fallo del servidor y no del reloj.</translation>
    </message>
    <message>
        <source>+%1 day %2</source>
        <translation>+%1 día %2</translation>
    </message>
    <message>
        <source>+%1 days %2</source>
        <translation>+%1 días %2</translation>
    </message>
    <message>
        <source>-%1 day %2</source>
        <translation>-%1 día %2</translation>
    </message>
    <message>
        <source>-%1 days %2</source>
        <translation>-%1 días %2</translation>
    </message>
</context>
<context>
    <name>chronivo::ErrorBoundary</name>
    <message>
        <source>Error in %1 : %2</source>
        <translation>Error en %1 : %2</translation>
    </message>
</context>
<context>
    <name>chronivo::FavoriteEditWindow</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Click to select the city</source>
        <translation>Pulse para elegir la ciudad</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Edit Favorite</source>
        <translation>Editar favorito</translation>
    </message>
    <message>
        <source>Add Favorite</source>
        <translation>Añadir favorito</translation>
    </message>
    <message>
        <source>You need to name the Favorite and select a city first</source>
        <translation>Primero ponga un nombre al favorito y elija una ciudad</translation>
    </message>
</context>
<context>
    <name>chronivo::FavoritesWindow</name>
    <message>
        <source>Manage Favorite Cities/Friends/Family</source>
        <translation>Gestionar favoritos: ciudades, amigos, familia</translation>
    </message>
    <message>
        <source>Favorite Cities</source>
        <translation>Ciudades favoritas</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>&amp;Add Favorite</source>
        <translation>Aña&amp;dir favorito</translation>
    </message>
    <message>
        <source>&amp;Edit Favorite</source>
        <translation>&amp;Editar favorito</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>C&amp;lear List</source>
        <translation>&amp;Vaciar lista</translation>
    </message>
    <message>
        <source>&amp;Save List</source>
        <translation>&amp;Guardar lista</translation>
    </message>
    <message>
        <source>Save favorites in text file</source>
        <translation>Guardar los favoritos en un archivo de texto</translation>
    </message>
    <message>
        <source>O&amp;pen List</source>
        <translation>Abrir &amp;lista</translation>
    </message>
    <message>
        <source>Open favorites from previous text file</source>
        <translation>Abrir los favoritos de un archivo de texto guardado</translation>
    </message>
    <message>
        <source>&amp;Cancel Changes</source>
        <translation>&amp;Cancelar cambios</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t define more than 300 Favorite cities</source>
        <translation>Lo sentimos, no puede definir más de 300 favoritos</translation>
    </message>
    <message>
        <source>Do you want to remove the Favorite &apos;%1&apos; ?</source>
        <translation>¿Quiere quitar el favorito «%1»?</translation>
    </message>
    <message>
        <source>You can&apos;t move the first city up</source>
        <translation>La primera ciudad no puede subir más</translation>
    </message>
    <message>
        <source>You can&apos;t move the last city down</source>
        <translation>La última ciudad no puede bajar más</translation>
    </message>
    <message>
        <source>Do you want to remove all the entries of the list, to have a blank list?</source>
        <translation>¿Quiere quitar todas las entradas y empezar con una lista vacía?</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 could not be found</source>
        <translation>No se encontró el archivo %1</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>You have to select a city first before you can Edit it.</source>
        <translation>Primero elija la ciudad que quiere editar.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can remove it.</source>
        <translation>Primero elija la ciudad que quiere quitar.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can move it up</source>
        <translation>Primero elija la ciudad que quiere subir.</translation>
    </message>
    <message>
        <source>You have to select a city first before you can move it down.</source>
        <translation>Primero elija la ciudad que quiere bajar.</translation>
    </message>
</context>
<context>
    <name>chronivo::FileDialogs</name>
    <message>
        <source>The file %1 already exists.
Do you want to replace it?</source>
        <translation>El archivo %1 ya existe.
¿Quiere reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>chronivo::FlagLoading</name>
    <message>
        <source>There was a sorting error in the FLAG.INF file, &apos;%1&apos; should be before &apos;%2&apos;. This could happen if the sorting order is different in your computer than the authors computer. Click OK and the files will be sorted automatically.</source>
        <translation>El archivo FLAG.INF está mal ordenado: «%1» debería ir antes de «%2». Puede ocurrir si su equipo ordena de forma distinta que el de los autores. Pulse Aceptar y los archivos se ordenarán automáticamente.</translation>
    </message>
</context>
<context>
    <name>chronivo::HelpWindow</name>
    <message>
        <source>Chronivo Help</source>
        <translation>Ayuda de Chronivo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>index.html</source>
        <extracomment>The file name of the help page written in this language, in the program&apos;s help folder.</extracomment>
        <translation>index.es.html</translation>
    </message>
</context>
<context>
    <name>chronivo::LanguagesWindow</name>
    <message>
        <source>Choose Language for Weekday/Month</source>
        <translation>Idioma de los días y los meses</translation>
    </message>
    <message>
        <source>Installed Languages to choose from:</source>
        <translation>Idiomas instalados disponibles:</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>chronivo::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>T&amp;imezone Info</source>
        <translation>&amp;Zonas horarias</translation>
    </message>
    <message>
        <source>Changes...</source>
        <translation>Cambios...</translation>
    </message>
    <message>
        <source>Which places&apos; clocks change, and how</source>
        <translation>En qué lugares cambia la hora, y cómo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Hide this line</source>
        <translation>Ocultar esta línea</translation>
    </message>
    <message>
        <source>Daylight Saving active:</source>
        <translation>Horario de verano en vigor:</translation>
    </message>
    <message>
        <source>Entry 1 differs from the system time zone</source>
        <translation>Entrada 1 distinta de la zona del sistema</translation>
    </message>
    <message>
        <source>Click to select from list</source>
        <translation>Pulse para elegir de la lista</translation>
    </message>
    <message>
        <source>Flag of country/state</source>
        <translation>Bandera del país/estado</translation>
    </message>
    <message>
        <source>Show if city is on DST (readonly)</source>
        <translation>Indica si la ciudad está en horario de verano (solo lectura)</translation>
    </message>
    <message>
        <source>Check to show am/pm</source>
        <translation>Marque para mostrar a. m./p. m.</translation>
    </message>
    <message>
        <source>Use AM/PM</source>
        <translation>Usar AM/PM</translation>
    </message>
    <message>
        <source>Uncheck for distinct cities only</source>
        <translation>Desmarque para una sola ciudad por zona horaria</translation>
    </message>
    <message>
        <source>Use all cities</source>
        <translation>Todas las ciudades</translation>
    </message>
    <message>
        <source>R&amp;un clocks</source>
        <translation>&amp;Iniciar relojes</translation>
    </message>
    <message>
        <source>St&amp;op Clocks</source>
        <translation>&amp;Detener relojes</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Show help</source>
        <translation>Mostrar la ayuda</translation>
    </message>
    <message>
        <source>Entry 1: tables older than this computer&apos;s %1</source>
        <translation>Entrada 1: tablas anteriores a la %1 local</translation>
    </message>
    <message>
        <source>
Entry 1 is in the system&apos;s zone, but the time-zone tables (%1) are older than this computer&apos;s time-zone database (%2).</source>
        <translation>
La entrada 1 está en la zona del sistema, pero las tablas de zonas horarias (%1) son más antiguas que la base de datos de zonas horarias de este equipo (%2).</translation>
    </message>
    <message>
        <source>daylight saving time</source>
        <translation>horario de verano</translation>
    </message>
    <message>
        <source>standard time</source>
        <translation>horario estándar</translation>
    </message>
    <message>
        <source>Sorry, you can&apos;t change the GMT/UTC time entry</source>
        <translation>Lo sentimos, la entrada de hora GMT/UTC no se puede cambiar</translation>
    </message>
    <message>
        <source>This computer&apos;s time-zone database (%1) is newer than the time zone tables (%2).

Yes: take the tables from this computer&apos;s database.
No: check the home site instead.</source>
        <translation>La base de datos de zonas horarias de este equipo (%1) es más reciente que las tablas de zonas horarias (%2).

Sí: tomar las tablas de la base de datos de este equipo.
No: consultar en su lugar el sitio web.</translation>
    </message>
    <message>
        <source>Chronivo is written by the Chronivo developers; new versions and tables are at %1</source>
        <translation>Chronivo lo escriben los desarrolladores de Chronivo; nuevas versiones y tablas en %1</translation>
    </message>
    <message>
        <source>Questions and problems: %1support.html</source>
        <translation>Preguntas y problemas: %1support.html</translation>
    </message>
    <message>
        <source>Web page not opened, URL failed</source>
        <translation>No se abrió la página web, falló la dirección</translation>
    </message>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>No se encontró el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>T&amp;ime Calculator</source>
        <translation>&amp;Calculadora de horas</translation>
    </message>
    <message>
        <source>&amp;Save Report As...</source>
        <translation>&amp;Guardar informe como...</translation>
    </message>
    <message>
        <source>C&amp;alendar</source>
        <translation>Ca&amp;lendario</translation>
    </message>
    <message>
        <source>&amp;Planner for Many Places</source>
        <translation>&amp;Planificador de varios lugares</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;World Map</source>
        <translation>&amp;Mapa mundial</translation>
    </message>
    <message>
        <source>&amp;Calculate map colors</source>
        <translation>Calcular &amp;colores del mapa</translation>
    </message>
    <message>
        <source>D&amp;ownload Time Zone Changes</source>
        <translation>&amp;Descargar cambios de zonas horarias</translation>
    </message>
    <message>
        <source>Check &amp;System Time Zone</source>
        <translation>Comprobar la zona horaria del &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Time Synchronization</source>
        <translation>Sincronización de la &amp;hora</translation>
    </message>
    <message>
        <source>&amp;Home page</source>
        <translation>Página &amp;web</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>O&amp;ptions</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Entry 1 is your own location. If you change it to something wrong,  all times in the program might change. Make sure your PC&apos;s time corresponds to this entry. Are you sure that you want to do that?</source>
        <translation>La entrada 1 es su propia ubicación. Si la cambia por algo incorrecto, pueden cambiar todas las horas del programa. Asegúrese de que la hora de su equipo corresponde a esta entrada. ¿Seguro que quiere cambiarla?</translation>
    </message>
    <message>
        <source>Select City instead of &apos;%1 %2&apos;</source>
        <translation>Elegir ciudad en lugar de «%1 %2»</translation>
    </message>
    <message>
        <source> (but INI file shows it is version %1)</source>
        <translation> (pero el archivo INI indica la versión %1)</translation>
    </message>
    <message>
        <source>This is version %1 of Chronivo. Timezone table version %2.</source>
        <translation>Esta es la versión %1 de Chronivo. Versión de la tabla de zonas horarias: %2.</translation>
    </message>
    <message>
        <source>***  Unknown entry, please reselect  ***</source>
        <translation>***  Entrada desconocida, vuelva a elegirla  ***</translation>
    </message>
</context>
<context>
    <name>chronivo::MapColorWindow</name>
    <message>
        <source>Calculate Map Colors</source>
        <translation>Calcular colores del mapa</translation>
    </message>
    <message>
        <source>Now!</source>
        <translation>¡Ahora!</translation>
    </message>
    <message>
        <source>Put current date and time above</source>
        <translation>Poner arriba la fecha y hora actuales</translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>City for the above time</source>
        <translation>Ciudad de la hora de arriba</translation>
    </message>
    <message>
        <source>Show time for cities on the map as ...</source>
        <translation>Mostrar la hora de las ciudades en el mapa como ...</translation>
    </message>
    <message>
        <source>Exact current time</source>
        <translation>Hora actual exacta</translation>
    </message>
    <message>
        <source>Time relative to the map generation time above</source>
        <translation>Hora relativa a la hora de creación del mapa indicada arriba</translation>
    </message>
    <message>
        <source>Use this form to calculate the map colors for the time and the place to the left. The default values show last map color generation. Choose below how time for cities on the map is shown</source>
        <translation>Este formulario calcula los colores del mapa para la hora y el lugar de la izquierda. Los valores propuestos son los del último cálculo. Elija abajo cómo se muestra la hora de las ciudades en el mapa</translation>
    </message>
    <message>
        <source>&amp;Calculate Map Colors</source>
        <translation>Ca&amp;lcular colores del mapa</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Timezone not found</source>
        <translation>Zona horaria no encontrada</translation>
    </message>
</context>
<context>
    <name>chronivo::MapWindow</name>
    <message>
        <source>World Map</source>
        <translation>Mapa mundial</translation>
    </message>
    <message>
        <source>Sorry, country map was not found</source>
        <translation>Lo sentimos, no se encontró el mapa de países</translation>
    </message>
    <message>
        <source>Sorry, city map was not found</source>
        <translation>Lo sentimos, no se encontró el mapa de ciudades</translation>
    </message>
    <message>
        <source>World map</source>
        <translation>Mapa mundial</translation>
    </message>
    <message>
        <source>The regions coloured by their UTC offset, with the cities on them</source>
        <translation>Las regiones coloreadas según su diferencia con UTC, con sus ciudades</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Zoom (zoom in to rectangle you paint)</source>
        <translation>Zoom (ampliar al rectángulo que dibuje)</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Desplazar</translation>
    </message>
    <message>
        <source>Pan (move map around)</source>
        <translation>Desplazar (mover el mapa)</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom out a little further away from centre of map</source>
        <translation>Alejarse un poco del centro del mapa</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom in to get a little closer to centre of map</source>
        <translation>Acercarse un poco al centro del mapa</translation>
    </message>
    <message>
        <source>Full Extent</source>
        <translation>Mapa completo</translation>
    </message>
    <message>
        <source>Resize to see whole map</source>
        <translation>Ajustar para ver todo el mapa</translation>
    </message>
    <message>
        <source>Save Map As...</source>
        <translation>Guardar mapa como...</translation>
    </message>
    <message>
        <source>Save the map as shown as a picture (PNG)</source>
        <translation>Guardar el mapa tal como se ve en una imagen (PNG)</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pobl.</translation>
    </message>
    <message>
        <source>Latitude of cursor position</source>
        <translation>Latitud de la posición del puntero</translation>
    </message>
    <message>
        <source>Longitude of cursor position</source>
        <translation>Longitud de la posición del puntero</translation>
    </message>
    <message>
        <source>Current time for city</source>
        <translation>Hora actual de la ciudad</translation>
    </message>
    <message>
        <source>GMT offset for city</source>
        <translation>Diferencia con GMT de la ciudad</translation>
    </message>
    <message>
        <source>Sunrise and sunset today at the pointer&apos;s position, in the local time of the city nearest to it</source>
        <translation>Salida y puesta del sol hoy en la posición del puntero, en la hora local de la ciudad más cercana</translation>
    </message>
    <message>
        <source>Sun at pointer:</source>
        <translation>Sol en el puntero:</translation>
    </message>
    <message>
        <source>The UTC offsets of the regions in view and their colours</source>
        <translation>Las diferencias con UTC de las regiones visibles y sus colores</translation>
    </message>
    <message>
        <source>F2: name of the region under the pointer, F11: export, F12: print</source>
        <translation>F2: nombre de la región bajo el puntero, F11: exportar, F12: imprimir</translation>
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
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Degrees north (negative: south) to jump to</source>
        <translation>Grados norte (negativo: sur) adonde ir</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Degrees east (negative: west) to jump to</source>
        <translation>Grados este (negativo: oeste) adonde ir</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Ir</translation>
    </message>
    <message>
        <source>To jump to new lat/lon</source>
        <translation>Ir a la nueva latitud/longitud</translation>
    </message>
    <message>
        <source>Cities</source>
        <translation>Ciudades</translation>
    </message>
    <message>
        <source>Unselect to not show cities as yellow dot</source>
        <translation>Desmarque para no mostrar las ciudades como puntos amarillos</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Unselect to not show city names</source>
        <translation>Desmarque para no mostrar los nombres de las ciudades</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Shade the side of the earth where it is night</source>
        <translation>Oscurecer el lado de la Tierra donde es de noche</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets the map came with; Map Colors shows those of any moment</source>
        <translation>Colores: las diferencias con UTC con las que vino el mapa; «Colores del mapa» muestra las de cualquier momento</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets at %1 in %2 (daylight saving time)</source>
        <translation>Colores: las diferencias con UTC el %1 en %2 (horario de verano)</translation>
    </message>
    <message>
        <source>Colours: the UTC offsets at %1 in %2</source>
        <translation>Colores: las diferencias con UTC el %1 en %2</translation>
    </message>
    <message>
        <source>Searching ...</source>
        <translation>Buscando ...</translation>
    </message>
    <message>
        <source>Exporting the map to file ThisMap.bmp!</source>
        <translation>¡Exportando el mapa al archivo ThisMap.bmp!</translation>
    </message>
    <message>
        <source>Printing the map!</source>
        <translation>¡Imprimiendo el mapa!</translation>
    </message>
    <message>
        <source>The map was saved as %1</source>
        <translation>El mapa se guardó como %1</translation>
    </message>
    <message>
        <source>The map could not be saved as %1: %2</source>
        <translation>No se pudo guardar el mapa como %1: %2</translation>
    </message>
    <message>
        <source>Latitude was not filled out, please verify</source>
        <translation>Falta la latitud, compruébelo</translation>
    </message>
</context>
<context>
    <name>chronivo::MeetingPlannerWindow</name>
    <message>
        <source>Meeting Planner</source>
        <translation>Planificador de reuniones</translation>
    </message>
    <message>
        <source>Use this form to make meetings with people in other parts of the world. You will get a list of each hour from 0-24 for one city, compared to another city. Put working hours for each city and then a * in the output marks the possible meeting time.</source>
        <translation>Este formulario le ayuda a organizar reuniones con personas de otras partes del mundo. Obtendrá una lista de las horas de 0 a 24 de una ciudad comparadas con otra. Indique el horario laboral de cada ciudad; un * en el resultado marca las horas posibles para la reunión.</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Working hours</source>
        <translation>Horario laboral</translation>
    </message>
    <message>
        <source>City 1</source>
        <translation>Ciudad 1</translation>
    </message>
    <message>
        <source>City 2</source>
        <translation>Ciudad 2</translation>
    </message>
    <message>
        <source>Click to select city</source>
        <translation>Pulse para elegir la ciudad</translation>
    </message>
    <message>
        <source>Start available time</source>
        <translation>Inicio de la disponibilidad</translation>
    </message>
    <message>
        <source>End available time</source>
        <translation>Fin de la disponibilidad</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Generar informe</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source> (%1 %2 is taken as %3 %4)</source>
        <translation> (el %1 de %2 se toma como el %3 de %4)</translation>
    </message>
</context>
<context>
    <name>chronivo::OptionsDialog</name>
    <message>
        <source>Year (2001)</source>
        <translation>Año (2001)</translation>
    </message>
    <message>
        <source>Year (01)</source>
        <translation>Año (01)</translation>
    </message>
    <message>
        <source>Month (January)</source>
        <translation>Mes (enero)</translation>
    </message>
    <message>
        <source>Month (Jan)</source>
        <translation>Mes (ene)</translation>
    </message>
    <message>
        <source>Month (01)</source>
        <translation>Mes (01)</translation>
    </message>
    <message>
        <source>Day in month (05)</source>
        <translation>Día del mes (05)</translation>
    </message>
    <message>
        <source>Day in month (5)</source>
        <translation>Día del mes (5)</translation>
    </message>
    <message>
        <source>Day in month ( 5)</source>
        <translation>Día del mes ( 5)</translation>
    </message>
    <message>
        <source>Weekday (Monday)</source>
        <translation>Día de la semana (lunes)</translation>
    </message>
    <message>
        <source>Weekday (Mon)</source>
        <translation>Día de la semana (lun)</translation>
    </message>
    <message>
        <source>Time zone offset (-0600)</source>
        <translation>Diferencia de la zona horaria (-0600)</translation>
    </message>
    <message>
        <source>Time zone acronym (CST)</source>
        <translation>Abreviatura de la zona horaria (CST)</translation>
    </message>
    <message>
        <source>Delimited text is not formatted</source>
        <translation>El texto entre apóstrofos no se interpreta</translation>
    </message>
    <message>
        <source>Hour (08)</source>
        <translation>Hora (08)</translation>
    </message>
    <message>
        <source>Hour (8)</source>
        <translation>Hora (8)</translation>
    </message>
    <message>
        <source>Minute (04)</source>
        <translation>Minuto (04)</translation>
    </message>
    <message>
        <source>Minute (4)</source>
        <translation>Minuto (4)</translation>
    </message>
    <message>
        <source>Second (03)</source>
        <translation>Segundo (03)</translation>
    </message>
    <message>
        <source>Second (3)</source>
        <translation>Segundo (3)</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Options pages</source>
        <translation>Páginas de opciones</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Here you can define your own names for each entry in the Main Window. You could define a different city name or a Person name or Place etc.</source>
        <translation>Aquí puede dar su propio nombre a cada entrada de la ventana principal: otro nombre de ciudad, el nombre de una persona, de un lugar, etc.</translation>
    </message>
    <message>
        <source>Show GMT/UTC time in Main Window</source>
        <translation>Mostrar la hora GMT/UTC en la ventana principal</translation>
    </message>
    <message>
        <source>Show entry %1 in Main Window</source>
        <translation>Mostrar la entrada %1 en la ventana principal</translation>
    </message>
    <message>
        <source>Must be your own city/timezone!</source>
        <translation>¡Debe ser su propia ciudad/zona horaria!</translation>
    </message>
    <message>
        <source>Entry %1</source>
        <translation>Entrada %1</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Current time based on your format:</source>
        <translation>Hora actual en su formato:</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>Upper/lower case is important. Example:</source>
        <translation>Las mayúsculas y minúsculas importan. Ejemplo:</translation>
    </message>
    <message>
        <source>h:mm:ssa/p TZO (TZA) &apos;hours on&apos;  WWWW DD. MMMM YYYY</source>
        <translation>h:mm:ssa/p TZO (TZA) &apos;horas del&apos;  WWWW DD. MMMM YYYY</translation>
    </message>
    <message>
        <source>4:17:33p -0600 (CST) hours on Tuesday 12. December 2001</source>
        <translation>4:17:33p -0600 (CST) horas del martes 12. diciembre 2001</translation>
    </message>
    <message>
        <source>Hour format</source>
        <translation>Formato de las horas</translation>
    </message>
    <message>
        <source>Select am or 24 hour format</source>
        <translation>Elija el formato a. m./p. m. o de 24 horas</translation>
    </message>
    <message>
        <source>24 hour</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Co&amp;nsejo</translation>
    </message>
    <message>
        <source>How do you want to display the time? There are many ways to display the time, and here you can define exactly which format you want to use, either by selecting one of the predefined formats, or by typing it directly in the selected line. The simplest would be &apos;h:mm&apos; corresponding to &apos;11:45&apos;. Note that if you don&apos;t include some literal which shows which day you are talking about, you will have difficulty determining which day a certain time belongs to.

Please note that Uppercase/Lowercase is important, for instance &apos;H:MM&apos; will be translated to &apos;H:02&apos; because &apos;H&apos; is not translated, while &apos;MM&apos; is the month specified in 2 digits. If you want to avoid translation of some text, delimit it with &apos;-delimiters.</source>
        <translation>¿Cómo quiere mostrar la hora? Hay muchas formas, y aquí define exactamente el formato que quiere usar, eligiendo uno de los formatos predefinidos o escribiéndolo directamente en la línea elegida. Lo más sencillo es «h:mm», que corresponde a «11:45». Si el formato no indica de qué día se trata, será difícil saber a qué día pertenece una hora.

Las mayúsculas y minúsculas importan: por ejemplo, «H:MM» se convierte en «H:02», porque «H» no se sustituye y «MM» es el mes con 2 cifras. Si no quiere que un texto se sustituya, enciérrelo entre apóstrofos (&apos;).</translation>
    </message>
    <message>
        <source>Historic Report</source>
        <translation>Informe histórico</translation>
    </message>
    <message>
        <source>GMT/UTC format</source>
        <translation>Formato GMT/UTC</translation>
    </message>
    <message>
        <source>Timezone format</source>
        <translation>Formato de zona horaria</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>From year (optional)</source>
        <translation>Desde el año (opcional)</translation>
    </message>
    <message>
        <source>To year (optional)</source>
        <translation>Hasta el año (opcional)</translation>
    </message>
    <message>
        <source>Historic Report formats</source>
        <translation>Formatos del informe histórico</translation>
    </message>
    <message>
        <source>Historic report</source>
        <translation>Informe histórico</translation>
    </message>
    <message>
        <source>Main Window cities</source>
        <translation>Ciudades de la ventana principal</translation>
    </message>
    <message>
        <source>City Background</source>
        <translation>Fondo de ciudad</translation>
    </message>
    <message>
        <source>Time Background</source>
        <translation>Fondo de hora</translation>
    </message>
    <message>
        <source>City Text</source>
        <translation>Texto de ciudad</translation>
    </message>
    <message>
        <source>Time Text</source>
        <translation>Texto de hora</translation>
    </message>
    <message>
        <source>City Font</source>
        <translation>Fuente de ciudad</translation>
    </message>
    <message>
        <source>Time Font</source>
        <translation>Fuente de hora</translation>
    </message>
    <message>
        <source>Sample Text</source>
        <translation>Texto de ejemplo</translation>
    </message>
    <message>
        <source>City sample</source>
        <translation>Ejemplo de ciudad</translation>
    </message>
    <message>
        <source>Time sample</source>
        <translation>Ejemplo de hora</translation>
    </message>
    <message>
        <source>Fonts and colours</source>
        <translation>Fuentes y colores</translation>
    </message>
    <message>
        <source>First day of week</source>
        <translation>Primer día de la semana</translation>
    </message>
    <message>
        <source>Get system literals</source>
        <translation>Tomar los nombres del sistema</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>Con&amp;sejo</translation>
    </message>
    <message>
        <source>The Weekday and Month literals are used in Chronivo when displaying Date and Time strings, and in the Calendar. By clicking on &apos;Get system literals&apos; you can get them automatically selecting your language of preference. If you are very patient, you could also type them in yourself one by one.</source>
        <translation>Chronivo usa los nombres de los días y los meses al mostrar fechas y horas, y en el calendario. Con «Tomar los nombres del sistema» los obtiene automáticamente en el idioma que prefiera. Con paciencia, también puede escribirlos usted mismo uno a uno.</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Use Automatic Download (uncheck if you don&apos;t want automatic checking of program version and timezone tables version via internet) - Recommended</source>
        <translation>Descarga automática (desmarque si no quiere comprobar automáticamente por Internet la versión del programa y de las tablas de zonas horarias) – recomendado</translation>
    </message>
    <message>
        <source>Take this computer&apos;s time-zone database at start when it is newer than the time zone tables</source>
        <translation>Al iniciar, tomar la base de datos de zonas horarias de este equipo si es más reciente que las tablas de zonas horarias</translation>
    </message>
    <message>
        <source>Flag Use in Main Window</source>
        <translation>Banderas en la ventana principal</translation>
    </message>
    <message>
        <source>Show country flag</source>
        <translation>Mostrar la bandera del país</translation>
    </message>
    <message>
        <source>Show State flag (or local flag)</source>
        <translation>Mostrar la bandera del estado (o la bandera local)</translation>
    </message>
    <message>
        <source>Show clock changes coming within</source>
        <translation>Mostrar los cambios de hora de los próximos</translation>
    </message>
    <message>
        <source>days (0: never)</source>
        <translation>días (0: nunca)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Entry 1 is your own location. If you change it to something wrong,  all times in the program might change. Make sure your PC&apos;s time corresponds to this entry. Are you sure that you want to do that?</source>
        <translation>La entrada 1 es su propia ubicación. Si la cambia por algo incorrecto, pueden cambiar todas las horas del programa. Asegúrese de que la hora de su equipo corresponde a esta entrada. ¿Seguro que quiere cambiarla?</translation>
    </message>
    <message>
        <source>This hourglass is not really clickable, but the same hourglass in Time Zone Information screen is, and will give you a list of all DST changes for the selected city from about 1850 to today. The list shows the GMT time and then corresponding time in the selected city, for each DST change. Note that the format of the GMT time and the city itself are taken from the two input fields on this screen.</source>
        <translation>Este reloj de arena no se puede pulsar, pero el mismo reloj de arena de la ventana «Información de la zona horaria» sí: da la lista de todos los cambios de hora de la ciudad elegida desde alrededor de 1850 hasta hoy. Para cada cambio, la lista muestra la hora GMT y la hora correspondiente en la ciudad. El formato de la hora GMT y el de la ciudad se toman de los dos campos de esta página.</translation>
    </message>
</context>
<context>
    <name>chronivo::PlacesPlannerWindow</name>
    <message>
        <source>Planner for Many Places</source>
        <translation>Planificador de varios lugares</translation>
    </message>
    <message>
        <source>Date at the first place:</source>
        <translation>Fecha en el primer lugar:</translation>
    </message>
    <message>
        <source>Hours at every place</source>
        <translation>Horas en cada lugar</translation>
    </message>
    <message>
        <source>One row a place, one column an hour at the first place</source>
        <translation>Una fila por lugar, una columna por hora en el primer lugar</translation>
    </message>
    <message>
        <source>Working hours of the chosen place:</source>
        <translation>Horario laboral del lugar elegido:</translation>
    </message>
    <message>
        <source>Working hours of the chosen place: from</source>
        <translation>Horario laboral del lugar elegido: desde</translation>
    </message>
    <message>
        <source>Working hours of the chosen place: to</source>
        <translation>Horario laboral del lugar elegido: hasta</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;Add place...</source>
        <translation>Añadir &amp;lugar...</translation>
    </message>
    <message>
        <source>&amp;Main window&apos;s places</source>
        <translation>Lugares de la ventana &amp;principal</translation>
    </message>
    <message>
        <source>&amp;Favorites&apos; places</source>
        <translation>Lugares de los &amp;favoritos</translation>
    </message>
    <message>
        <source>The &amp;Favorites</source>
        <translation>&amp;Los favoritos</translation>
    </message>
    <message>
        <source>From a &amp;List File...</source>
        <translation>Desde un arc&amp;hivo de lista...</translation>
    </message>
    <message>
        <source>&amp;Remove place</source>
        <translation>&amp;Quitar lugar</translation>
    </message>
    <message>
        <source>&amp;Copy hour</source>
        <translation>&amp;Copiar hora</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places. Leave out its last %2 to add these?</source>
        <translation>El planificador muestra hasta %1 lugares. ¿Quitar los %2 últimos para añadir estos?</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places.</source>
        <translation>El planificador muestra hasta %1 lugares.</translation>
    </message>
    <message>
        <source>The favorites name no places.</source>
        <translation>Los favoritos no contienen ningún lugar.</translation>
    </message>
    <message>
        <source>The planner shows up to %1 places: the favorites&apos; last %2 are left out.</source>
        <translation>El planificador muestra hasta %1 lugares: se omiten los %2 últimos favoritos.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Add places to plan a call across them.</source>
        <translation>Añada lugares para planificar una llamada entre ellos.</translation>
    </message>
    <message>
        <source>The clocks moved by %1 since the hour before</source>
        <translation>La hora cambió %1 respecto a la hora anterior</translation>
    </message>
    <message>
        <source>Working hours in every place (at the first place): %1</source>
        <translation>Horario laboral en todos los lugares (en el primer lugar): %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
</context>
<context>
    <name>chronivo::ReportEditor</name>
    <message>
        <source>The report could not be written to %1</source>
        <translation>No se pudo escribir el informe en %1</translation>
    </message>
    <message>
        <source>No text editor could be started. The report is in %1</source>
        <translation>No se pudo iniciar ningún editor de texto. El informe está en %1</translation>
    </message>
    <message>
        <source>Sorry, you haven&apos;t created any report yet, please use Time Calculator first</source>
        <translation>Lo sentimos, aún no ha creado ningún informe; use primero la calculadora de horas</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <translation>No se pudo guardar el informe como %1: %2</translation>
    </message>
    <message>
        <source>the report %1 could not be read</source>
        <translation>no se pudo leer el informe %1</translation>
    </message>
</context>
<context>
    <name>chronivo::SearchWindow</name>
    <message>
        <source>You have to select a time zone to see information about it.
Hint: type a city above and click Search and then select from the list below.</source>
        <translation>Elija una zona horaria para ver su información.
Consejo: escriba una ciudad arriba, pulse Buscar y elija en la lista de abajo.</translation>
    </message>
    <message>
        <source>Please select which city to replace, don&apos;t type it</source>
        <translation>Elija la ciudad que quiere reemplazar en lugar de escribirla</translation>
    </message>
    <message>
        <source>Search City</source>
        <translation>Buscar ciudad</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texto de búsqueda</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Search text in cities, countries and islands</source>
        <translation>Buscar el texto en ciudades, países e islas</translation>
    </message>
    <message>
        <source>Exact accents</source>
        <translation>Acentos exactos</translation>
    </message>
    <message>
        <source>Find á only where á is typed</source>
        <translation>Encontrar «á» solo donde se escribe «á»</translation>
    </message>
    <message>
        <source>Islands</source>
        <translation>Islas</translation>
    </message>
    <message>
        <source>Search islands only</source>
        <translation>Buscar solo islas</translation>
    </message>
    <message>
        <source>Use all cities</source>
        <translation>Todas las ciudades</translation>
    </message>
    <message>
        <source>Uncheck=search distinct</source>
        <translation>Desmarcado: una ciudad por zona horaria</translation>
    </message>
    <message>
        <source>Places found</source>
        <translation>Lugares encontrados</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Get details sel.city</source>
        <translation>Detalles de la ciudad elegida</translation>
    </message>
    <message>
        <source>Jump to map with sel.city centered</source>
        <translation>Ir al mapa centrado en la ciudad elegida</translation>
    </message>
    <message>
        <source>Jump to map</source>
        <translation>Ir al mapa</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Select city</source>
        <translation>Elegir ciudad</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Select which city to replace</source>
        <translation>Elija la ciudad que se reemplaza</translation>
    </message>
    <message>
        <source>instead of</source>
        <translation>en lugar de</translation>
    </message>
    <message>
        <source>Select instead of city to the right</source>
        <translation>Elegir en lugar de la ciudad de la derecha</translation>
    </message>
    <message>
        <source>Select instead of</source>
        <translation>Elegir en lugar de</translation>
    </message>
    <message>
        <source>The main window&apos;s row the selected city replaces</source>
        <translation>La fila de la ventana principal que reemplaza la ciudad elegida</translation>
    </message>
    <message>
        <source>You have to load the map once before island search is possible</source>
        <translation>Hay que cargar el mapa una vez antes de poder buscar islas</translation>
    </message>
    <message>
        <source>&apos;%1&apos; was found on the map, probably it is an island. Do you want to jump there?</source>
        <translation>Se encontró «%1» en el mapa; probablemente es una isla. ¿Quiere ir allí?</translation>
    </message>
    <message>
        <source>Untick &apos;Exact accents&apos; so that for instance &apos;Bogota&apos; also finds &apos;Bogotá&apos;.</source>
        <translation>Desmarque «Acentos exactos» para que, por ejemplo, «Bogota» también encuentre «Bogotá».</translation>
    </message>
    <message>
        <source>You must select a city before you can see it on the world map</source>
        <translation>Elija una ciudad para verla en el mapa mundial</translation>
    </message>
    <message>
        <source>You didn&apos;t click on an entry to select it.</source>
        <translation>No ha pulsado ninguna entrada.</translation>
    </message>
</context>
<context>
    <name>chronivo::SelectZoneWindow</name>
    <message>
        <source>Select City</source>
        <translation>Elegir ciudad</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Jump to map from selected city</source>
        <translation>Ir al mapa desde la ciudad elegida</translation>
    </message>
    <message>
        <source>You must select a city before you can see it on the world map.</source>
        <translation>Elija una ciudad para verla en el mapa mundial.</translation>
    </message>
</context>
<context>
    <name>chronivo::ServerCheck</name>
    <message>
        <source>Downloading %1 ...</source>
        <translation>Descargando %1 ...</translation>
    </message>
</context>
<context>
    <name>chronivo::SystemTzdata</name>
    <message>
        <source>Time-zone tables updated from %1 to %2 (this computer&apos;s time-zone database): %3 zone changed</source>
        <translation>Tablas de zonas horarias actualizadas de %1 a %2 (base de datos de zonas horarias de este equipo): %3 zona cambiada</translation>
    </message>
    <message>
        <source>Time-zone tables updated from %1 to %2 (this computer&apos;s time-zone database): %3 zones changed</source>
        <translation>Tablas de zonas horarias actualizadas de %1 a %2 (base de datos de zonas horarias de este equipo): %3 zonas cambiadas</translation>
    </message>
    <message>
        <source>This computer&apos;s time-zone database %1 was not taken, the tables stay at %2: %3</source>
        <translation>No se tomó la base de datos de zonas horarias %1 de este equipo; las tablas siguen en %2: %3</translation>
    </message>
</context>
<context>
    <name>chronivo::TableInfoWindow</name>
    <message>
        <source>Time Zone Table changes</source>
        <translation>Cambios de la tabla de zonas horarias</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>chronivo::TimeCalculatorWindow</name>
    <message>
        <source>Time Calculator</source>
        <translation>Calculadora de horas</translation>
    </message>
    <message>
        <source>Use this form to find out what the time is in one or several other places, given the time and the place to the left. The default is your current place and time.</source>
        <translation>Este formulario indica qué hora es en uno o varios lugares, a partir de la hora y el lugar de la izquierda. Por defecto, su lugar y la hora actual.</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Now!</source>
        <translation>¡Ahora!</translation>
    </message>
    <message>
        <source>Daylight Saving</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>City for the above time</source>
        <translation>Ciudad de la hora de arriba</translation>
    </message>
    <message>
        <source>Manage Favorites</source>
        <translation>Gestionar favoritos</translation>
    </message>
    <message>
        <source>Make a list of your contacts in the world</source>
        <translation>Hacer una lista de sus contactos en el mundo</translation>
    </message>
    <message>
        <source>Meeting Planner</source>
        <translation>Planificador de reuniones</translation>
    </message>
    <message>
        <source>Show possible online meeting</source>
        <translation>Mostrar posibles reuniones en línea</translation>
    </message>
    <message>
        <source>Many Places...</source>
        <translation>Varios lugares...</translation>
    </message>
    <message>
        <source>Plan a meeting across many places</source>
        <translation>Planificar una reunión entre varios lugares</translation>
    </message>
    <message>
        <source>Show time for ...</source>
        <translation>Mostrar la hora de ...</translation>
    </message>
    <message>
        <source>Single city</source>
        <translation>Una ciudad</translation>
    </message>
    <message>
        <source>Main Window cities</source>
        <translation>Ciudades de la ventana principal</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>All countries (distinct cities)</source>
        <translation>Todos los países (una ciudad por zona horaria)</translation>
    </message>
    <message>
        <source>Show DST start and end</source>
        <translation>Mostrar inicio y fin del horario de verano</translation>
    </message>
    <message>
        <source>Sort order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>GMT offset</source>
        <translation>Diferencia con GMT</translation>
    </message>
    <message>
        <source>Original order</source>
        <translation>Orden original</translation>
    </message>
    <message>
        <source>Daylight saving start date</source>
        <translation>Inicio del horario de verano</translation>
    </message>
    <message>
        <source>Daylight saving end date</source>
        <translation>Fin del horario de verano</translation>
    </message>
    <message>
        <source>ISO 3-letter country code</source>
        <translation>Código ISO de país de 3 letras</translation>
    </message>
    <message>
        <source>&amp;Generate Report</source>
        <translation>&amp;Generar informe</translation>
    </message>
    <message>
        <source>&amp;Yearly DST report</source>
        <translation>Informe &amp;anual del horario de verano</translation>
    </message>
    <message>
        <source>Report of DST for all cities with DST</source>
        <translation>Informe del horario de verano de todas las ciudades que lo aplican</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Please type year</source>
        <translation>Escriba el año</translation>
    </message>
    <message>
        <source>Yearly Report</source>
        <translation>Informe anual</translation>
    </message>
    <message>
        <source> (%1 %2 is taken as %3 %4)</source>
        <translation> (el %1 de %2 se toma como el %3 de %4)</translation>
    </message>
    <message>
        <source>Something is wrong with entry %1!</source>
        <translation>¡Algo falla en la entrada %1!</translation>
    </message>
</context>
<context>
    <name>chronivo::TimeSyncWindow</name>
    <message>
        <source>Time Synchronization</source>
        <translation>Sincronización de la hora</translation>
    </message>
    <message>
        <source>Time Server:</source>
        <translation>Servidor de hora:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Debug Output:</source>
        <translation>Registro:</translation>
    </message>
    <message>
        <source>&amp;Sync System Clock</source>
        <translation>&amp;Sincronizar el reloj del sistema</translation>
    </message>
    <message>
        <source>&amp;Open Date/Time</source>
        <translation>&amp;Abrir fecha y hora</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>This desktop has no date and time settings that Chronivo knows how to open.</source>
        <translation>Este escritorio no tiene una configuración de fecha y hora que Chronivo sepa abrir.</translation>
    </message>
    <message>
        <source>connected to the time server</source>
        <translation>conectado al servidor de hora</translation>
    </message>
    <message>
        <source>error received: </source>
        <translation>error recibido: </translation>
    </message>
    <message>
        <source>connection closed</source>
        <translation>conexión cerrada</translation>
    </message>
    <message>
        <source>closing connection</source>
        <translation>cerrando la conexión</translation>
    </message>
    <message>
        <source>Type the URL of the server, e.g. %1</source>
        <translation>Escriba la dirección del servidor, p. ej. %1</translation>
    </message>
    <message>
        <source>Type server name</source>
        <translation>Nombre del servidor</translation>
    </message>
    <message>
        <source>target: </source>
        <translation>destino: </translation>
    </message>
    <message>
        <source>opening connection</source>
        <translation>abriendo la conexión</translation>
    </message>
    <message>
        <source>error received: not a server name</source>
        <translation>error recibido: no es un nombre de servidor</translation>
    </message>
    <message>
        <source>sockets closed</source>
        <translation>sockets cerrados</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 second behind the time server.</source>
        <translation>El reloj de este equipo iba %1 segundo por detrás del servidor de hora.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 seconds behind the time server.</source>
        <translation>El reloj de este equipo iba %1 segundos por detrás del servidor de hora.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 second behind the time server.</source>
        <translation>El reloj de este equipo va %1 segundo por detrás del servidor de hora.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 seconds behind the time server.</source>
        <translation>El reloj de este equipo va %1 segundos por detrás del servidor de hora.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 second ahead of the time server.</source>
        <translation>El reloj de este equipo iba %1 segundo por delante del servidor de hora.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock was %1 seconds ahead of the time server.</source>
        <translation>El reloj de este equipo iba %1 segundos por delante del servidor de hora.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 second ahead of the time server.</source>
        <translation>El reloj de este equipo va %1 segundo por delante del servidor de hora.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock is %1 seconds ahead of the time server.</source>
        <translation>El reloj de este equipo va %1 segundos por delante del servidor de hora.</translation>
    </message>
    <message>
        <source>The time server&apos;s answer was no valid time. The clock was not changed.</source>
        <translation>La respuesta del servidor de hora no era una hora válida. El reloj no se cambió.</translation>
    </message>
    <message>
        <source>Time passed not valid. Clock not synchronized</source>
        <translation>Hora recibida no válida. Reloj no sincronizado</translation>
    </message>
    <message>
        <source>beginning system clock synchronization</source>
        <translation>iniciando la sincronización del reloj del sistema</translation>
    </message>
    <message>
        <source>system date (local) : 	</source>
        <translation>fecha del sistema (local) : 	</translation>
    </message>
    <message>
        <source>synced date (GMT) : 	</source>
        <translation>fecha sincronizada (GMT) : 	</translation>
    </message>
    <message>
        <source>difference : 	</source>
        <translation>diferencia : 	</translation>
    </message>
    <message>
        <source>Time more than a day from the computer&apos;s clock. Clock not synchronized</source>
        <translation>La hora difiere más de un día del reloj del equipo. Reloj no sincronizado</translation>
    </message>
    <message>
        <source>Time before synchronization:</source>
        <translation>Hora antes de la sincronización:</translation>
    </message>
    <message>
        <source>Time after synchronization:</source>
        <translation>Hora después de la sincronización:</translation>
    </message>
    <message>
        <source>setting this system&apos;s clock</source>
        <translation>ajustando el reloj del sistema</translation>
    </message>
    <message>
        <source>Clock synchronized successfully</source>
        <translation>Reloj sincronizado correctamente</translation>
    </message>
    <message>
        <source>Setting this system&apos;s clock failed. Clock not synchronized</source>
        <translation>No se pudo ajustar el reloj del sistema. Reloj no sincronizado</translation>
    </message>
    <message>
        <source>Set the clock to this time anyway?</source>
        <translation>¿Ajustar el reloj a esta hora de todos modos?</translation>
    </message>
    <message>
        <source>The clock was set to the server&apos;s time.</source>
        <translation>El reloj se ajustó a la hora del servidor.</translation>
    </message>
    <message>
        <source>The clock was not changed.</source>
        <translation>El reloj no se cambió.</translation>
    </message>
    <message>
        <source>This computer&apos;s clock agrees with the time server to the second.</source>
        <translation>El reloj de este equipo coincide al segundo con el servidor de hora.</translation>
    </message>
</context>
</TS>
