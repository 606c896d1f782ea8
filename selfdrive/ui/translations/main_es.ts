<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>Posponer actualización</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Reiniciar y actualizar</translation>
    </message>
</context>
<context>
    <name>AnnotatedCameraWidget</name>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>mph</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MÁX</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VEL.</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>MÁXIMA</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>ÁNG. VOL.</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>Ctrl lat.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>MEDIA</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>LEJOS</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>POCA</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>DISTANCIA</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>NOR</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>SPT</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>ECO</translation>
    </message>
    <message>
        <source>ACCEL</source>
        <translation>ACEL.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>Apaga el dispositivo cuando pasa este tiempo tras apagar el coche.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>Ajuste lateral</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>El controlador de dirección que se usa.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>Retardo del cambio de carril auto</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>Tiempo que el intermitente está encendido antes de que empiece el cambio de carril.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Restablecer calibración</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DESINSTALAR</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>Interruptor apagado</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>Interruptor encendido</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>Interruptor apagado, bloqueado</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>Interruptor encendido, bloqueado</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Modo experimental</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>Prueba funciones de conducción que aún están en desarrollo. Pueden comportarse de forma inesperada: mantente atento y con las manos en el volante.</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>Fila con descripción</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>Toca el título de una fila para abrir o cerrar su descripción, como esta.</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>Fila oculta</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>MOSTRAR</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VER</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>EDITAR</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CAMBIAR</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>El dispositivo no ha podido conectar con el servidor. Comprueba la red e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>¿Seguro que quieres reiniciar?</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Notas de la versión&lt;/h2&gt;&lt;p&gt;Esta versión trae:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Selectores para el temporizador de apagado, el controlador de dirección y el retardo del cambio de carril.&lt;/li&gt;&lt;li&gt;Interruptores que preguntan antes de activar una función aún en desarrollo.&lt;/li&gt;&lt;li&gt;Un teclado en pantalla con mayúsculas, números y símbolos.&lt;/li&gt;&lt;li&gt;Listas que se desplazan con el dedo y diálogos a pantalla completa.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Los ajustes se guardan al instante y los demás procesos los leen cuando cambian. Desactivar una función nunca pide confirmación.&lt;/p&gt;&lt;p&gt;Limitaciones conocidas: los diálogos cubren la ventana desde la que se abrieron; el teclado solo repite la tecla de borrar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Introduce un nombre</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Al menos 3 caracteres</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Introduce una contraseña</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Elige un idioma</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>Debes aceptar los términos y condiciones para usar lanvik.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>Rechazar, desinstalar %1</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>lanvik requiere que el dispositivo esté montado con una desviación máxima de 4° a izquierda o derecha, 5° hacia arriba u 8° hacia abajo. lanvik se calibra continuamente, así que rara vez hace falta restablecer.</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> Tu dispositivo apunta %1° %2 y %3° %4.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>hacia abajo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hacia arriba</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>ID del dongle</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>Cámara del conductor</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VISTA PREVIA</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>Muestra la cámara del conductor para comprobar que la monitorización del conductor tiene buena visibilidad. (el vehículo debe estar apagado)</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Restablecer calibración</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>¿Seguro que quieres restablecer la calibración?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>Repasar la guía de uso</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>REPASAR</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>Repasa las normas, funciones y limitaciones de lanvik</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>¿Seguro que quieres repasar la guía de uso?</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Repasar</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CAMBIAR</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Elige un idioma</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>No se ha podido guardar el idioma. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>¿Seguro que quieres reiniciar?</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>Desactiva para reiniciar</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>¿Seguro que quieres apagar?</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>Desactiva para apagar</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>ÚLTIMA SEMANA</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Viajes</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Millas</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>iniciando cámara</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>MODO EXPERIMENTAL / DE2E ACTIVO </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>MODO RELAJADO ACTIVO</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>¡Mínimo %n carácter!</numerusform>
            <numerusform>¡Mínimo %n caracteres!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>Suscribirse ya</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>Hazte miembro de nuvro kelvo en %1</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>VENTAJAS DE KELVO:</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>Acceso remoto</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1 año de datos</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>Ventajas para devs</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ SUSCRITO</translation>
    </message>
    <message>
        <source>nuvro kelvo</source>
        <translation>nuvro kelvo</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the web application's host name, in capitals</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>NUVRO POINTS</source>
        <translation>PUNTOS NUVRO</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>ACTUALIZAR</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> ALERTAS</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> ALERTA</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik no disponible</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>Esperando a los controles</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>TOMA EL CONTROL YA</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>Los controles no responden</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Reinicia el dispositivo</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>Vincula tu dispositivo a tu cuenta de nuvro</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>Abre %1 en tu móvil</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>Toca «Añadir dispositivo» y escanea el código QR de la derecha</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>Añade %1 a tu pantalla de inicio para usarlo como una app</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Se recomienda reiniciar.
¿Reiniciar?</translation>
    </message>
</context>
<context>
    <name>QXCarPanel</name>
    <message>
        <source>Toyota / Lexus</source>
        <translation>Toyota / Lexus</translation>
    </message>
    <message>
        <source>Enable SnG Mod</source>
        <translation>Activar mod SnG</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>Activa esta opción para corregir el problema de Stop &amp; Go (SnG) en algunos modelos.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>Botón físico para FM</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>Activa esta opción para asociar el modo de distancia (FM) al botón físico (TSS2).
SOLO FUNCIONA EN ALGUNOS VEHÍCULOS TSS1 CON SDSU.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>Botón físico para AM</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>Activa esta opción para asociar el modo de aceleración (AM) al botón físico (TSS2).
SOLO FUNCIONA EN ALGUNOS VEHÍCULOS TSS1.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>Bloqueo automático de puertas</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Activa esta opción para bloquear las puertas por encima de 25 km/h.
SOLO FUNCIONA EN ALGUNOS VEHÍCULOS.</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>Desbloqueo automático de puertas</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Activa esta opción para desbloquear las puertas al poner la marcha P.
SOLO FUNCIONA EN ALGUNOS VEHÍCULOS.</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>Ajuste PID especial RAV4 TSS2</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>Activa esta opción para usar un ajuste PID especial en el RAV4 TSS2 de 2019 o posterior.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>Ajuste Torque especial Prius TSS-P</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>Activa esta opción para usar un ajuste Torque especial en el PRIUS 2017 con sensor de ángulo defectuoso.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>Invertir botones de velocidad ACC.</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>Invierte los botones ACC: pulsación corta +5, pulsación larga +1.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>Activar modo EPS modificado</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>Aumenta la fuerza de dirección; úsalo SOLO con un firmware EPS modificado.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>Alerta bajo velocidad de dirección</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>Muestra la alerta cuando la velocidad está por debajo de la mínima para dirigir.</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>Omitir modo dashcam</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>Activa esta opción para omitir el modo dashcam.</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>Forzar velocidad de crucero</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>Permite fijar la velocidad de crucero por debajo del mínimo del vehículo (normalmente 26~40 km/h).</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>Forzar por debajo de</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>El forzado se activa cuando la velocidad de crucero fijada es inferior a este valor.
1 km/h = 0,62 mph.</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
</context>
<context>
    <name>QXControlPanel</name>
    <message>
        <source>Lateral</source>
        <translation>Lateral</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>Versión del planificador</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>Sustituye la versión predeterminada del planificador.
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>ÚLTIMA</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Tipo de controlador</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>Sustituye el controlador predeterminado.
1 = PID
2 = LQR
3 = Torque
Puede que tu vehículo no admita todas las opciones; los resultados pueden variar.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>Autoajuste del controlador Torque</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>Ajusta automáticamente el controlador Torque.
SOLO FUNCIONA BIEN EN ALGUNOS VEHÍCULOS.
Dirección más lineal.</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>Lateral siempre activo</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>¡Úsalo bajo tu responsabilidad!
1 = Longitudinal de serie
2 = Longitudinal lanvik
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>Cambio de carril: borde de la vía</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>Impide el cambio de carril cuando estás demasiado cerca del borde de la vía.</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>Cambio de carril manual</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>Permite cambiar de carril manualmente con el intermitente puesto.
NOTA: si LCA/ALCA está activado, sus ajustes tienen prioridad.
P. ej.: con esta opción, LCA a 20 km/h y ALCA a 40 km/h, por debajo de 20 km/h el cambio de carril es manual.
 Si desactivas LCA/ALCA y activas esta opción, el cambio de carril manual vale a CUALQUIER VELOCIDAD.</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>Comprobar temp. del dispositivo</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>Comprobar vel. máx. de control</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>Desplazamiento de cámara</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>Ajusta la posición de la cámara si el dispositivo no está montado según las instrucciones.</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>Desplazamiento de la trayectoria</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>Ajusta esto para que lanvik circule un poco más a la izquierda (+) o a la derecha (-)</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>Usar líneas de carril</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>Usar las líneas de carril en lugar de End-to-End cuando sea posible.</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>Usar controlador alternativo</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>Usa un controlador lateral alternativo a velocidades fijadas altas.</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>Con velocidad fijada mayor que:</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>Cuando la velocidad fijada del ACC supera este valor, se cambia al controlador alternativo. 
1 km/h = 0,62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>Controlador alternativo</translation>
    </message>
    <message>
        <source>
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>
1 = PID
2 = LQR
3 = Torque
Puede que tu vehículo no admita todas las opciones; los resultados pueden variar.</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>Modo de cambio de carril</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = Asistente de cambio de carril (LCA)
2 = Cambio de carril automático (ALCA)</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>Vel. mín. LCA</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Velocidad mínima de activación de LCA en mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>Retardo ALCA</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>Cuando el vehículo cumple todas las condiciones de ALCA, espera los segundos fijados aquí antes de cambiar de carril automáticamente.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>Vel. mín. ALCA</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Velocidad mínima de activación de ALCA en mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Longitudinal</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>Elegir modo de aceleración</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>Activa esta opción para ajustar la aceleración de lanvik.</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>Curvas según la cámara</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>Usa la trayectoria prevista por la cámara para estimar la velocidad adecuada en las próximas curvas.</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>Elegir modo de distancia</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>Activa esta opción para ajustar la distancia de seguimiento de lanvik.
Por defecto, lanvik mantiene 1,45 s de distancia con el vehículo delantero.
Cerca es dinámico y se acerca más en el tráfico. Normal también es dinámico, con más distancia, y Lejos equivale a los 1,45 s de serie </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>End-to-End dinámico</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>Activa y desactiva automáticamente el longitudinal End-to-End (fase muy temprana); se ignora el ajuste End-to-End normal</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2E con modo de distancia</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>Activa esta opción para usar el modo de distancia en DE2E.</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2E con modo de aceleración</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>Activa esta opción para usar el modo de aceleración en DE2E.</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E con VOACC</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>Activa esta opción si tu vehículo usa VOACC (p. ej., Honda Bosch / VAG).</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>Servicios</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>Dashcam durante la conducción</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>Activa esta opción para grabar la pantalla como una dashcam.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>Activar registro GPS</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>Guarda tu recorrido en /data/media/0/gpx_logs/.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>Hardware – General</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>Punto de acceso al arrancar</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>Monitorización del conductor (cámara)</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>Activa esta opción para usar la cámara frontal para la monitorización del conductor.
Activado = cámara frontal + control del volante
Desactivado = solo control del volante.
Aumenta mucho la temperatura del dispositivo; úsalo bajo tu responsabilidad.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>Activar soporte para Jetson</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>Activa esta opción si quieres ejecutar qx en un Nvidia Jetson.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>Flashear firmware del Morrik</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>FLASHEAR</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>Toca el botón para actualizar el firmware de tu Morrik.
El dispositivo se reiniciará una vez al terminar.</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>¿Seguro que quieres flashear el Morrik?</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Recuperar firmware del Morrik</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>RECUPERAR</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>Toca el botón SOLO si tu Morrik tiene problemas.</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>¿Seguro que quieres ejecutar el script de recuperación del Morrik?</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>Restablecer config. quarvex</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESTABLECER</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>Toca el botón para devolver todos los ajustes de quarvex a sus valores predeterminados.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>¿Seguro que quieres restablecer los ajustes de qx?</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>Borrar todos los registros</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>BORRAR</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>Toca el botón para borrar TODOS tus registros de conducción (incluidos dashcam, GPX y registros de conducción).</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>¿Seguro que quieres borrar todas las grabaciones?</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>Usar servidor API propio</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>Activa esta opción para conectarte a un servidor API propio.
Por defecto «%1»; cambia «qx_api_custom» para cambiar la URL del servidor API.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>Apagado automático</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>Activa esta opción para apagar el dispositivo automáticamente.</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>Apagar tras</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>Ajusta el tiempo de espera antes de apagar.
0 = apagar al instante.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Se recomienda reiniciar.
¿Reiniciar?</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>No se han podido restablecer algunos ajustes de quarvex. El dispositivo no se ha reiniciado.</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>Activar navegación</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>Usa la navegación integrada.
Requiere reiniciar.</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>Activar MapD</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>Usa OSM para ayudar al control lateral y longitudinal.
Ten en cuenta:
1. Solo funciona si tu coche admite el control longitudinal de lanvik.
2. MapD aporta automáticamente tu ruta a OSM para mejorar el mapa.
3. Para añadir tus propios desplazamientos a MapD, sigue el readme en /selfdrive/mapd.
4. Si pasas mucho tiempo sin conexión a Internet, los rastros GPS pueden llenar el almacenamiento. </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>Control según límite de velocidad</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>Usa los límites de velocidad de los mapas y del vehículo para adaptar automáticamente la velocidad de crucero a la vía.</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>Margen sobre el límite</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>Fija el límite un poco por encima del real para una conducción más natural.</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>Curvas según el mapa</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>Usa la curvatura de los datos del mapa para fijar la velocidad en las próximas curvas</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>Actualizar base de datos OpenStreetMap</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>COMPROBAR</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>«Actualizar base de datos OpenStreetMap»
El dispositivo se reiniciará y actualizará la base de datos de la región elegida.
¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>Base de datos OpenStreetMap</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>ELEGIR</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>Elige tu región</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>«Base de datos OpenStreetMap»
Reinicia el dispositivo para descargar la base de datos elegida. Quarvex solo la descarga al reiniciar.
¿Reiniciar ahora?</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>Modo de pantalla</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = Normal
1 = Pantalla apagada al conducir</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>Brillo de la pantalla</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>Ajusta el brillo de la pantalla.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation>Conducción silenciosa</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>Muestra las alertas y solo reproduce los avisos sonoros importantes.</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>Mostrar velocidad</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>Activa esta opción para ver tu velocidad actual.</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>Indicador de monitorización</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>Activa esta opción para mostrar el icono.</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>Información lateral</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>Activa esta opción para ver el ángulo del volante / la distancia al vehículo delantero / las RPM del motor.</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>Información superior</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>Activa esta opción para ver la hora / la temp. del sistema / el nivel de batería.</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>Vel./distancia del vehículo delantero</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>Muestra la velocidad y la distancia de los objetos detectados delante.</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>Trayectoria arcoíris</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>para todos los fans de Tesla.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - General</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - Control</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - Interfaz</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - Vehículos</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - Mapas</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>Vincula tu dispositivo con nuvro connect (%1) y consigue tu oferta de nuvro kelvo.</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>Vincular dispositivo</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>--</source>
        <translation>--</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>ETH</source>
        <translation>ETH</translation>
    </message>
    <message>
        <source>2G</source>
        <translation>2G</translation>
    </message>
    <message>
        <source>3G</source>
        <translation>3G</translation>
    </message>
    <message>
        <source>LTE</source>
        <translation>LTE</translation>
    </message>
    <message>
        <source>5G</source>
        <translation>5G</translation>
    </message>
    <message>
        <source>CONNECT</source>
        <translation>CONEXIÓN</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>SIN RED</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP.</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>VEHICLE</source>
        <translation>VEHÍCULO</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LÍNEA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>SIN</translation>
    </message>
    <message>
        <source>MORRIK</source>
        <translation>MORRIK</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>BUSCANDO</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
</context>
<context>
    <name>SoftwarePanel</name>
    <message>
        <source>Updates are only downloaded while the car is off.</source>
        <translation>Las actualizaciones solo se descargan con el coche apagado.</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versión actual</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>COMPROBAR</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALAR</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Desinstalar %1</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DESINSTALAR</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>¿Seguro que quieres desinstalar?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>Claves SSH</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>Atención: esto da acceso SSH a todas las claves públicas de tus ajustes de GitHub. Nunca introduzcas un nombre de usuario de GitHub que no sea el tuyo. Un empleado de nuvro NUNCA te pedirá que añadas su nombre de usuario de GitHub.</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>Introduce tu usuario de GitHub</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>CARGANDO</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>QUITAR</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>No se han podido guardar las claves de «%1»</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>No se ha podido conectar con GitHub para obtener las claves de «%1»</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>El usuario «%1» no existe en GitHub</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>El usuario «%1» no tiene claves en GitHub</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Se agotó el tiempo de espera</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>Activar SSH</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>Desplázate para aceptar</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Términos y condiciones</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Ajustes de Wi-Fi</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABRIR</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>Ajustes de compartir conexión</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>No disponible en este equipo</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>Activar lanvik</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>Usa el sistema lanvik como control de crucero adaptativo y asistente de mantenimiento de carril. Tu atención es necesaria en todo momento para usar esta función. El cambio de este ajuste se aplica cuando el coche está apagado.</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Modo experimental</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>Control longitudinal lanvik experimental</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>ATENCIÓN: el control longitudinal de lanvik es experimental en este coche y desactiva la frenada de emergencia automática (AEB).</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>En este coche, lanvik usa por defecto el ACC integrado del coche en lugar del control longitudinal de lanvik. Activa esta opción para pasar al control longitudinal de lanvik. Se recomienda activar el modo experimental al usar el control longitudinal experimental de lanvik.</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>Activar alertas de salida de carril</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>Recibe alertas para volver al carril cuando tu vehículo cruza una línea de carril detectada sin el intermitente puesto a más de 50 km/h (31 mph).</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>Activar conducción por la derecha</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>Permite que lanvik siga las normas de circulación por la izquierda y monitorice al conductor en el asiento derecho.</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>Usar sistema métrico</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>Mostrar la velocidad en km/h en lugar de mph.</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>Grabar y subir la cámara del conductor</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>Sube datos de la cámara del conductor y ayuda a mejorar el algoritmo de monitorización del conductor.</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>Desactivar al pisar el acelerador</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>Si está activado, pisar el pedal del acelerador desactiva lanvik.</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>Por defecto, lanvik conduce en &lt;b&gt;modo relajado&lt;/b&gt;. El modo experimental activa &lt;b&gt;funciones en fase alfa&lt;/b&gt; que no están listas para el modo relajado. Las funciones experimentales se enumeran a continuación:</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 Control longitudinal End-to-End 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>Deja que el modelo de conducción controle el acelerador y los frenos. lanvik conducirá como cree que lo haría una persona, incluso parando en semáforos en rojo y señales de stop. Como el modelo de conducción decide la velocidad, la velocidad fijada solo actúa como límite superior. Es una función en fase alfa; cabe esperar errores.</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>Nueva visualización de conducción</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>A baja velocidad, la visualización de conducción pasa a la cámara gran angular orientada a la carretera para mostrar mejor algunos giros. El logotipo del modo experimental también aparece en la esquina superior derecha.</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>El modo experimental no está disponible en este coche porque el control longitudinal lo realiza el ACC de serie.</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>Activa el control longitudinal experimental para permitir el modo experimental.</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>Se puede probar una versión experimental del control longitudinal de lanvik, junto con el modo experimental, en ramas que no son de versión final.</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>El control longitudinal de lanvik podría llegar en una futura actualización.</translation>
    </message>
</context>
<context>
    <name>WifiDialog</name>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>Joining networks is turned off on this machine</source>
        <translation>La conexión a redes está desactivada en este equipo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>No disponible en este equipo</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>No se han encontrado redes Wi-Fi</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>No compatible</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>Conectarse a una red cambia la conexión propia de este equipo, por eso está desactivado. Inicia la interfaz con LANVIK_WIFI_JOIN=1 para permitirlo.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>para «%1»</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>Este equipo no permite conectarse a «%1».</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>No se ha podido conectar a «%1»: contraseña incorrecta.</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>NetworkManager no ha respondido. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>No se ha podido conectar a «%1».</translation>
    </message>
</context>
</TS>