<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it_IT">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>Rimanda</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Riavvia e aggiorna</translation>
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
        <translation>MAX</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>VEL.</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>LIMITE</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>STERZO</translation>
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
        <translation>GIRI/MIN</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>RELAX</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>AMPIA</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>BREVE</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>DISTANZA</translation>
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
        <translation>ACCEL.</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>Spegne il dispositivo dopo questo tempo dallo spegnimento dell'auto.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>Taratura laterale</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>Il controller di sterzo da usare.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DEFAULT</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>Ritardo cambio corsia automatico</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>Per quanto tempo la freccia resta accesa prima che inizi il cambio di corsia.</translation>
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
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Reimposta calibrazione</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REIMPOSTA</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DISINSTALLA</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>Interruttore spento</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>Interruttore acceso</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>Interruttore spento, bloccato</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>Interruttore acceso, bloccato</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Modalità sperimentale</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>Prova funzioni di guida ancora in sviluppo. Potrebbero comportarsi in modo inatteso: resta attento e tieni le mani sul volante.</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>Riga con descrizione</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>Tocca il titolo di una riga per aprire o chiudere la sua descrizione, come questa.</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>Riga nascosta</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>MOSTRA</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>RIAVVIA</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>VEDI</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>MODIFICA</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CAMBIA</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>Il dispositivo non è riuscito a raggiungere il server. Controlla la rete e riprova.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Vuoi davvero riavviare?</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Note di rilascio&lt;/h2&gt;&lt;p&gt;Questa versione porta:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Selettori per il timer di spegnimento, il controller di sterzo e il ritardo del cambio di corsia.&lt;/li&gt;&lt;li&gt;Interruttori che chiedono conferma prima di attivare una funzione ancora in sviluppo.&lt;/li&gt;&lt;li&gt;Una tastiera su schermo con maiuscole, numeri e simboli.&lt;/li&gt;&lt;li&gt;Elenchi che scorrono con il dito e finestre di dialogo a schermo intero.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Le impostazioni vengono salvate subito e lette dagli altri processi quando cambiano. Disattivare una funzione non chiede mai conferma.&lt;/p&gt;&lt;p&gt;Limiti noti: le finestre di dialogo coprono la finestra da cui sono state aperte; la tastiera ripete solo il tasto di cancellazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Inserisci un nome</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Almeno 3 caratteri</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Inserisci una password</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Scegli una lingua</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>Per usare lanvik devi accettare i Termini e condizioni.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>Rifiuta, disinstalla %1</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>lanvik richiede che il dispositivo sia montato entro 4° a sinistra o a destra ed entro 5° verso l'alto o 8° verso il basso. lanvik si calibra di continuo, quindi reimpostare è raramente necessario.</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> Il tuo dispositivo è orientato di %1° %2 e di %3° %4.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>verso il basso</translation>
    </message>
    <message>
        <source>up</source>
        <translation>verso l'alto</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>ID dongle</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. di serie</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>Telecamera conducente</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>ANTEPRIMA</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>Guarda la telecamera rivolta al conducente per assicurarti che il monitoraggio del conducente abbia una buona visuale. (il veicolo deve essere spento)</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Reimposta calibrazione</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REIMPOSTA</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>Vuoi davvero reimpostare la calibrazione?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>Rivedi la guida introduttiva</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>RIVEDI</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>Rivedi le regole, le funzioni e i limiti di lanvik</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>Vuoi davvero rivedere la guida introduttiva?</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Rivedi</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Cambia lingua</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>CAMBIA</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Scegli una lingua</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>Impossibile salvare la lingua. Riprova.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Vuoi davvero riavviare?</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>Disattiva per riavviare</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>Vuoi davvero spegnere?</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>Disattiva per spegnere</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>TOTALE</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>ULTIMA SETTIMANA</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Viaggi</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Miglia</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>avvio telecamera</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>MODALITÀ SPERIMENTALE / DE2E ATTIVA </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>MODALITÀ RILASSATA ATTIVA</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>Serve almeno %n carattere!</numerusform>
            <numerusform>Servono almeno %n caratteri!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>Abbonati ora</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>Diventa membro nuvro kelvo su %1</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>VANTAGGI KELVO:</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>Accesso remoto</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1 anno di archivio</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>Extra per sviluppo</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ ABBONATO</translation>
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
        <translation>PUNTI NUVRO</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>AGGIORNA</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> AVVISI</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> AVVISO</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik non disponibile</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>In attesa dei controlli</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>RIPRENDI SUBITO IL CONTROLLO</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>I controlli non rispondono</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Riavvia il dispositivo</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>Associa il dispositivo al tuo account nuvro</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>Apri %1 sul telefono</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>Tocca "Aggiungi nuovo dispositivo" e scansiona il codice QR a destra</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>Aggiungi %1 alla schermata Home per usarlo come un'app</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>ora</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minuto fa</numerusform>
            <numerusform>%n minuti fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n ora fa</numerusform>
            <numerusform>%n ore fa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Riavvio consigliato.
Riavviare?</translation>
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
        <translation>Attiva mod SnG</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>Attiva per correggere il problema dello Stop &amp; Go (SnG) su alcuni modelli.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>Tasto fisico per FM</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>Attiva per collegare la modalità distanza (FM) al tasto fisico (TSS2).
FUNZIONA SOLO SU ALCUNI VEICOLI TSS1 CON SDSU.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>Tasto fisico per AM</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>Attiva per collegare la modalità accelerazione (AM) al tasto fisico (TSS2).
FUNZIONA SOLO SU ALCUNI VEICOLI TSS1.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>Blocco automatico porte</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Attiva per bloccare le porte sopra i 25 km/h.
FUNZIONA SOLO SU ALCUNI VEICOLI.</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>Sblocco automatico porte</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Attiva per sbloccare le porte quando inserisci la P.
FUNZIONA SOLO SU ALCUNI VEICOLI.</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>Taratura PID speciale RAV4 TSS2</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>Attiva per usare una taratura PID speciale sulla RAV4 TSS2 dal 2019.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>Taratura Torque speciale Prius TSS-P</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>Attiva per usare una taratura Torque speciale sulla PRIUS 2017 con sensore d'angolo difettoso.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>Inverti tasti velocità ACC.</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>Inverte i tasti ACC: pressione breve +5, pressione lunga +1.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>Attiva modalità EPS modificato</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>Aumenta la forza di sterzata; usalo SOLO con un firmware EPS modificato.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>Avviso sotto la velocità di sterzata</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>Mostra l'avviso quando la velocità è sotto il minimo per sterzare.</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>Ignora modalità dashcam</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>Attiva per ignorare la modalità dashcam.</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>Forza velocità del cruise control</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>Permette di impostare il cruise control sotto il minimo del veicolo (di solito 26~40 km/h).</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>Forza sotto i</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>La funzione si attiva quando la velocità impostata del cruise control è inferiore a questo valore.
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
        <translation>Laterale</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>Versione del pianificatore</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>Sostituisce la versione predefinita del pianificatore.
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>ULTIMA</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Tipo di controller</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>Sostituisce il controller predefinito.
1 = PID
2 = LQR
3 = Torque
Il tuo veicolo potrebbe non supportare tutte le opzioni; i risultati possono variare.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DEFAULT</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>Taratura auto del controller Torque</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>Tara automaticamente il controller Torque.
FUNZIONA BENE SOLO SU ALCUNI VEICOLI.
Sterzata più lineare.</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>Laterale sempre attivo</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>Uso a tuo rischio!
1 = Longitudinale di serie
2 = Longitudinale lanvik
Riavvio necessario.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>Cambio corsia: bordo strada</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>Impedisce il cambio di corsia quando sei troppo vicino al bordo della strada.</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>Cambio corsia manuale</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>Permette il cambio di corsia manuale con la freccia inserita.
NOTA: con LCA/ALCA attivi, le loro impostazioni hanno la precedenza.
Es.: con questa opzione, LCA a 20 km/h e ALCA a 40 km/h, sotto i 20 km/h il cambio di corsia è manuale.
 Con LCA/ALCA disattivati e questa opzione attiva, il cambio di corsia manuale vale a QUALSIASI VELOCITÀ.</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>Controllo temp. dispositivo</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>Controllo vel. max di regolazione</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>Offset telecamera</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>Regola la posizione della telecamera se il dispositivo non è montato secondo le istruzioni.</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>Offset traiettoria</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>Regola questo valore per far guidare lanvik leggermente più a sinistra (+) o a destra (-)</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>Usa le linee di corsia</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>Usa le linee di corsia invece dell'End-to-End quando possibile.</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>Usa controller alternativo</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>Usa un controller laterale alternativo a velocità impostate più alte.</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>Con velocità impostata oltre:</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>Quando la velocità impostata dell'ACC supera questo valore, subentra il controller alternativo. 
1 km/h = 0,62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>Controller alternativo</translation>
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
Il tuo veicolo potrebbe non supportare tutte le opzioni; i risultati possono variare.</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>Modalità cambio corsia</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = Assistente al cambio di corsia (LCA)
2 = Cambio di corsia automatico (ALCA)</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>Vel. min. LCA</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Velocità minima di attivazione di LCA in mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>Ritardo ALCA</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>Quando il veicolo soddisfa tutti i criteri ALCA, attende i secondi impostati qui prima di cambiare corsia automaticamente.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> s</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>Vel. min. ALCA</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Velocità minima di attivazione di ALCA in mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Longitudinale</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>Scelta modalità accelerazione</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>Attiva per regolare l'accelerazione di lanvik.</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>Curve gestite dalla telecamera</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>Usa la traiettoria prevista dalla telecamera per stimare la velocità adatta nelle curve in arrivo.</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>Scelta modalità distanza</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>Attiva per regolare la distanza di sicurezza di lanvik.
Per impostazione predefinita lanvik mantiene 1,45 s di distanza dal veicolo che precede.
Breve è dinamica e si avvicina di più nel traffico. Normale è anch'essa dinamica, con più distanza, e Ampia corrisponde agli 1,45 s di serie </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>End-to-End dinamico</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>Attiva e disattiva automaticamente il longitudinale End-to-End (fase molto iniziale); l'impostazione End-to-End normale viene ignorata</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2E con modalità distanza</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>Attiva per usare la modalità distanza in DE2E.</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2E con modalità accelerazione</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>Attiva per usare la modalità accelerazione in DE2E.</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E con VOACC</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>Attiva se il tuo veicolo usa VOACC (es. Honda Bosch / VAG).</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>Dashcam durante la guida</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>Attiva per registrare lo schermo come una dashcam.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>Attiva registro GPS</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>Salva il tuo percorso in /data/media/0/gpx_logs/.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>Hardware – Generale</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>Hotspot all'avvio</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>Riavvio necessario.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Varie</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>Monitoraggio conducente (telecamera)</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>Attiva questa opzione per usare la telecamera frontale per il monitoraggio del conducente.
On = telecamera frontale + monitoraggio del volante
Off = solo monitoraggio del volante.
Fa scaldare molto il dispositivo; uso a tuo rischio.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>Attiva supporto Jetson</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>Attiva questa opzione se vuoi eseguire qx su un Nvidia Jetson.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>Flash del firmware Morrik</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>FLASH</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>Tocca il pulsante per aggiornare il firmware del tuo Morrik.
Al termine il dispositivo si riavvia una volta.</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>Vuoi davvero eseguire il flash del Morrik?</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Ripristino firmware Morrik</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>RIPRISTINA</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>Tocca il pulsante SOLO se il tuo Morrik ha un problema.</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>Vuoi davvero eseguire lo script di ripristino del Morrik?</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>Reimposta config. quarvex</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>REIMPOSTA</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>Tocca il pulsante per riportare tutte le impostazioni di quarvex ai valori predefiniti.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>Vuoi davvero reimpostare i parametri qx?</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>Elimina tutti i registri di guida</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>ELIMINA</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>Tocca il pulsante per eliminare TUTTI i tuoi registri di guida (compresi dashcam, GPX e log di guida).</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>Eliminare davvero tutte le registrazioni?</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>Usa server API personalizzato</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>Attiva per collegarti a un server API personalizzato.
Predefinito: "%1"; modifica "qx_api_custom" per cambiare l'URL del server API.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>Spegnimento automatico</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>Attiva per spegnere il dispositivo automaticamente.</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>Spegni dopo</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>Regola l'attesa prima dello spegnimento.
0 = spegni subito.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Riavvio consigliato.
Riavviare?</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>Non è stato possibile reimpostare alcune impostazioni di quarvex. Il dispositivo non è stato riavviato.</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>Attiva navigazione</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>Usa la navigazione integrata.
Riavvio necessario.</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>Attiva MapD</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>Usa OSM per assistere il controllo laterale e longitudinale.
Nota:
1. Funziona solo se la tua auto supporta il longitudinale lanvik.
2. MapD invia automaticamente il tuo percorso a OSM per migliorare la mappa.
3. Per aggiungere i tuoi offset a MapD, segui il readme in /selfdrive/mapd.
4. Restare a lungo senza Internet può riempire la memoria del dispositivo con le tracce GPS. </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>Controllo dei limiti di velocità</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>Usa i limiti di velocità dai dati delle mappe e dall'auto per adattare automaticamente la velocità del cruise control alla strada.</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>Margine sul limite</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>Imposta il limite un po' sopra quello reale per una guida più naturale.</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>Curve secondo la mappa</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>Usa la curvatura dai dati delle mappe per stabilire la velocità nelle curve in arrivo</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>Aggiornamento database OpenStreetMap</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VERIFICA</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>"Aggiornamento database OpenStreetMap"
Il dispositivo si riavvierà e aggiornerà il database della regione scelta.
Riavviare ora?</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>Database OpenStreetMap</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>SCEGLI</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>Scegli la tua regione</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>"Database OpenStreetMap"
Riavvia il dispositivo per scaricare il database scelto. Quarvex lo scarica solo al riavvio.
Riavviare ora?</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>Modalità display</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = Predefinito
1 = Schermo spento durante la guida</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>DEFAULT</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>Luminosità schermo</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>Regola la luminosità dello schermo.</translation>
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
        <translation>Guida silenziosa</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>Mostra gli avvisi e riproduce solo i suoni di avviso importanti.</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>Mostra velocità</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>Attiva per mostrare la velocità attuale.</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>Spia monitoraggio conducente</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>Attiva per mostrare l'icona.</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>Info laterali</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>Attiva per mostrare angolo di sterzata / distanza dal veicolo che precede / giri motore.</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>Info in alto</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>Attiva per mostrare ora / temp. di sistema / livello batteria.</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>Vel./distanza veicolo che precede</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>Mostra velocità e distanza degli oggetti rilevati davanti.</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>Traiettoria arcobaleno</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>per tutti i fan di Tesla.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - Generale</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - Controllo</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - Interfaccia</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - Veicoli</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - Mappe</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>Associa il dispositivo a nuvro connect (%1) e riscatta la tua offerta nuvro kelvo.</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>Associa dispositivo</translation>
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
        <translation>RETE</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERRORE</translation>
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
        <translation>VEICOLO</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NESSUN</translation>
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
        <translation>RICERCA</translation>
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
        <translation>Gli aggiornamenti vengono scaricati solo ad auto spenta.</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Versione attuale</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>VERIFICA</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLA</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>Disinstalla %1</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DISINSTALLA</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>Vuoi davvero disinstallare?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Disinstalla</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>Chiavi SSH</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>Attenzione: questo concede l'accesso SSH a tutte le chiavi pubbliche delle tue impostazioni GitHub. Non inserire mai un nome utente GitHub diverso dal tuo. Un dipendente nuvro non ti chiederà MAI di aggiungere il suo nome utente GitHub.</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AGGIUNGI</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>Inserisci il tuo nome utente GitHub</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>ATTENDI</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>RIMUOVI</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>Impossibile salvare le chiavi di "%1"</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>Impossibile raggiungere GitHub per ottenere le chiavi di "%1"</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>L'utente "%1" non esiste su GitHub</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>L'utente "%1" non ha chiavi su GitHub</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Richiesta scaduta</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>Attiva SSH</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>Scorri per accettare</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Termini e condizioni</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Accetto</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>Impostazioni Wi-Fi</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APRI</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>Impostazioni tethering</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Non disponibile su questo computer</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>Attiva lanvik</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>Usa il sistema lanvik come cruise control adattivo e assistente al mantenimento della corsia. Per usare questa funzione è sempre necessaria la tua attenzione. La modifica di questa impostazione ha effetto quando l'auto è spenta.</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Modalità sperimentale</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>Controllo longitudinale lanvik sperimentale</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>ATTENZIONE: il controllo longitudinale di lanvik è sperimentale su questa auto e disattiva la frenata automatica d'emergenza (AEB).</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>Su questa auto, lanvik usa per impostazione predefinita l'ACC integrato dell'auto invece del controllo longitudinale di lanvik. Attiva per passare al controllo longitudinale di lanvik. Con il controllo longitudinale sperimentale di lanvik è consigliata la modalità sperimentale.</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>Attiva avvisi di uscita dalla corsia</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>Ricevi avvisi per rientrare nella corsia quando il veicolo oltrepassa una linea di corsia rilevata senza freccia inserita a più di 50 km/h (31 mph).</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>Attiva guida a destra</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>Permette a lanvik di seguire le regole della circolazione a sinistra e di monitorare il conducente sul sedile destro.</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>Usa il sistema metrico</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>Mostra la velocità in km/h anziché in mph.</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>Registra e carica video del conducente</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>Carica i dati della telecamera rivolta al conducente e aiuta a migliorare l'algoritmo di monitoraggio del conducente.</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>Disattiva con l'acceleratore</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>Se attivo, premere il pedale dell'acceleratore disattiva lanvik.</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>Per impostazione predefinita lanvik guida in &lt;b&gt;modalità rilassata&lt;/b&gt;. La modalità sperimentale attiva &lt;b&gt;funzioni in fase alfa&lt;/b&gt; non ancora pronte per la modalità rilassata. Le funzioni sperimentali sono elencate qui sotto:</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 Controllo longitudinale End-to-End 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>Lascia che il modello di guida controlli acceleratore e freni. lanvik guiderà come pensa che farebbe una persona, fermandosi anche ai semafori rossi e agli stop. Poiché è il modello di guida a decidere la velocità, la velocità impostata fa solo da limite massimo. È una funzione in fase alfa: aspettati degli errori.</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>Nuova visualizzazione di guida</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>A bassa velocità la visualizzazione di guida passa alla telecamera grandangolare rivolta alla strada, per mostrare meglio alcune svolte. In alto a destra appare anche il logo della modalità sperimentale.</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>La modalità sperimentale non è al momento disponibile su questa auto perché il controllo longitudinale è affidato all'ACC di serie.</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>Attiva il controllo longitudinale sperimentale per consentire la modalità sperimentale.</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>Una versione sperimentale del controllo longitudinale di lanvik può essere provata, insieme alla modalità sperimentale, sui branch non di rilascio.</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>Il controllo longitudinale di lanvik potrebbe arrivare con un aggiornamento futuro.</translation>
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
        <translation>La connessione alle reti è disattivata su questo computer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Non disponibile su questo computer</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>Nessuna rete Wi-Fi trovata</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Non supportato</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>Collegarsi a una rete cambia la connessione di questo computer, perciò è disattivato. Avvia l'interfaccia con LANVIK_WIFI_JOIN=1 per consentirlo.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>per "%1"</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>Questo computer non consente di collegarsi a "%1".</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>Impossibile collegarsi a "%1": password errata.</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>NetworkManager non ha risposto. Riprova.</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>Impossibile collegarsi a "%1".</translation>
    </message>
</context>
</TS>