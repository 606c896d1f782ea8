<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>Update verschieben</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>Update mit Neustart</translation>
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
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>LIMIT</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>LENKWINKEL</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>Querregler</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>DREHZAHL</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>RUHIG</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>WEIT</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>NAH</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>ABSTAND</translation>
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
        <translation>BESCHL.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>Automatisch ausschalten</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>Schaltet das Gerät so lange nach dem Abstellen des Autos aus.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>Querregelung</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>Der Lenkregler, der verwendet wird.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>Verzögerung des Spurwechsels</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>Wie lange der Blinker an ist, bevor der Spurwechsel beginnt.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> Sek.</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Kalibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>ENTFERNEN</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>Schalter aus</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>Schalter an</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>Schalter aus, gesperrt</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>Schalter an, gesperrt</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Experimenteller Modus</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>Probiere Fahrfunktionen aus, die noch entwickelt werden. Sie können sich unerwartet verhalten: Bleib aufmerksam und behalte die Hände am Lenkrad.</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>Zeile mit Beschreibung</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>Tippe auf den Titel einer Zeile, um ihre Beschreibung zu öffnen und zu schließen, so wie diese.</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>Versteckte Zeile</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>ZEIGEN</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>NEUSTART</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSEHEN</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>Das Gerät konnte den Server nicht erreichen. Prüfe das Netzwerk und versuche es erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Möchtest du wirklich neu starten?</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Versionshinweise&lt;/h2&gt;&lt;p&gt;Diese Version bringt:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Einstellräder für die Abschaltzeit, den Lenkregler und die Spurwechselverzögerung.&lt;/li&gt;&lt;li&gt;Schalter, die nachfragen, bevor sie eine Funktion in Entwicklung einschalten.&lt;/li&gt;&lt;li&gt;Eine Bildschirmtastatur mit Großbuchstaben, Ziffern und Symbolen.&lt;/li&gt;&lt;li&gt;Listen, die sich mit dem Finger scrollen lassen, und Dialoge über den ganzen Bildschirm.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Einstellungen werden sofort gespeichert und von den anderen Prozessen gelesen, wenn sie sich ändern. Das Ausschalten einer Funktion fragt nie nach einer Bestätigung.&lt;/p&gt;&lt;p&gt;Bekannte Grenzen: Die Dialoge decken das Fenster ab, aus dem sie geöffnet wurden; die Tastatur wiederholt nur die Rücktaste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>Gib einen Namen ein</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>Mindestens 3 Zeichen</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>Gib ein Passwort ein</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Wähle eine Sprache</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>Du musst die Nutzungsbedingungen akzeptieren, um lanvik zu nutzen.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>Ablehnen, %1 deinstallieren</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>lanvik erfordert, dass das Gerät höchstens 4° nach links oder rechts und höchstens 5° nach oben oder 8° nach unten geneigt montiert ist. lanvik kalibriert sich fortlaufend, ein Zurücksetzen ist selten nötig.</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> Dein Gerät ist %1° nach %2 und %3° nach %4 ausgerichtet.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>Dongle-ID</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>Fahrerkamera</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>VORSCHAU</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>Zeige die Fahrerkamera an, um sicherzustellen, dass die Fahrerüberwachung gute Sicht hat. (Fahrzeug muss ausgeschaltet sein)</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>Kalibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>Möchtest du die Kalibrierung wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>Einführung wiederholen</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>ANSEHEN</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>Sieh dir die Regeln, Funktionen und Grenzen von lanvik noch einmal an</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>Möchtest du die Einführung wirklich noch einmal ansehen?</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>Sprache ändern</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>ÄNDERN</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>Wähle eine Sprache</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>Die Sprache konnte nicht gespeichert werden. Bitte versuche es erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>Möchtest du wirklich neu starten?</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>Zum Neustarten bitte deaktivieren</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>Möchtest du wirklich ausschalten?</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>Zum Ausschalten bitte deaktivieren</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>LETZTE WOCHE</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Fahrten</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>Kamera startet</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>EXPERIMENTELLER MODUS / DE2E AN </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>ENTSPANNTER MODUS AN</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>Mindestens ein Zeichen nötig!</numerusform>
            <numerusform>Mindestens %n Zeichen nötig!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>Jetzt upgraden</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>Werde nuvro-kelvo-Mitglied auf %1</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>KELVO-FUNKTIONEN:</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>Fernzugriff</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>1 Jahr Speicher</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>Entwickler-Extras</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ ABONNIERT</translation>
    </message>
    <message>
        <source>nuvro kelvo</source>
        <translation>nuvro kelvo</translation>
    </message>
    <message>
        <source>NUVRO POINTS</source>
        <translation>NUVRO-PUNKTE</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the web application's host name, in capitals</comment>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>UPDATE</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> WARNUNGEN</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> WARNUNG</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik nicht verfügbar</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>Warten auf die Steuerung</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>SOFORT ÜBERNEHMEN</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>Steuerung reagiert nicht</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>Gerät neu starten</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>Verbinde dein Gerät mit deinem nuvro-Konto</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>Öffne %1 auf deinem Handy</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>Tippe auf „Neues Gerät hinzufügen“ und scanne den QR-Code rechts</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>Lege %1 als Lesezeichen auf deinem Startbildschirm ab, um es wie eine App zu nutzen</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Neustart empfohlen.
Jetzt neu starten?</translation>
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
        <translation>SnG-Mod aktivieren</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>Aktiviere dies, um das Stop-and-Go-Problem (SnG) mancher Modelle zu beheben.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>FM-Steuerung per Fahrzeugtaste</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>Aktiviere dies, um den Folgeabstandsmodus (FM) mit der Fahrzeugtaste (TSS2) zu verknüpfen.
FUNKTIONIERT NUR BEI MANCHEN TSS1-FAHRZEUGEN MIT SDSU.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>AM-Steuerung per Fahrzeugtaste</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>Aktiviere dies, um den Beschleunigungsmodus (AM) mit der Fahrzeugtaste (TSS2) zu verknüpfen.
FUNKTIONIERT NUR BEI MANCHEN TSS1-FAHRZEUGEN.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>Automatisch verriegeln</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Aktiviere dies, um die Türen ab 25 km/h zu verriegeln.
FUNKTIONIERT NUR BEI MANCHEN FAHRZEUGEN.</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>Automatisch entriegeln</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>Aktiviere dies, um die Türen beim Einlegen von P zu entriegeln.
FUNKTIONIERT NUR BEI MANCHEN FAHRZEUGEN.</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>Spezielle PID-Abstimmung für TSS2-RAV4</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>Aktiviere dies für eine spezielle PID-Abstimmung des TSS2-RAV4 ab 2019.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>Spezielle Torque-Abstimmung für TSS-P-Prius</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>Aktiviere dies für eine spezielle Torque-Abstimmung des PRIUS 2017 mit fehlerhaftem Winkelsensor.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>ACC-Sollwerttasten umkehren.</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>Kehrt die ACC-Tasten um: kurz drücken +5, lang drücken +1.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>EPS-Mod-Modus aktivieren</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>Erhöht die Lenkkraft; NUR mit modifizierter EPS-Firmware verwenden.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>Warnung unter Lenkgeschwindigkeit anzeigen</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>Zeigt die Warnung, wenn die Geschwindigkeit unter der Mindestgeschwindigkeit fürs Lenken liegt.</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>Dashcam-Modus umgehen</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>Aktiviere dies, um den Dashcam-Modus zu umgehen.</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>Tempomat-Übersteuerung einschalten</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>Damit lässt sich die Tempomatgeschwindigkeit unter den Mindestwert des Fahrzeugs setzen (meist 26~40 km/h).</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>Übersteuern unterhalb von</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>Die Übersteuerung greift, wenn die eingestellte Tempomatgeschwindigkeit unter diesem Wert liegt.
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
        <translation>Querführung</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>Planer-Version</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>Ersetzt die Standardversion des Planers.
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>NEUESTE</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Reglertyp</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>Ersetzt den Standardregler.
1 = PID
2 = LQR
3 = Torque
Nicht jedes Fahrzeug unterstützt alle Optionen, Ergebnisse können abweichen.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>Torque-Regler selbst abstimmen</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>Stimmt den Torque-Regler automatisch ab.
FUNKTIONIERT NUR BEI MANCHEN FAHRZEUGEN GUT.
Lineareres Lenkgefühl.</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>Querführung immer an</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>Nutzung auf eigene Gefahr!
1 = Serien-Längsführung
2 = lanvik-Längsführung
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>Spurwechsel: Fahrbahnrand prüfen</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>Verhindert einen Spurwechsel, wenn du zu nah am Fahrbahnrand bist.</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>Manueller Spurwechsel</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>Erlaubt einen manuellen Spurwechsel bei gesetztem Blinker.
HINWEIS: Sind LCA/ALCA aktiv, haben deren Einstellungen Vorrang.
z. B. mit dieser Option, LCA bei 20 km/h und ALCA bei 40 km/h ist unter 20 km/h der Spurwechsel manuell.
 Sind LCA/ALCA aus und diese Option an, gilt der manuelle Spurwechsel bei JEDER GESCHWINDIGKEIT.</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>Gerätetemperatur prüfen</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>Regel-Höchstgeschw. prüfen</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>Kameraversatz</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>Passe die Kameraposition an, wenn dein Gerät nicht nach Anleitung montiert ist.</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>Fahrspurversatz</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>Passe dies an, damit lanvik etwas weiter links (+) oder rechts (-) fährt</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>Fahrbahnmarkierungen nutzen</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>Wenn möglich Fahrbahnmarkierungen statt End-to-End nutzen.</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>Alternativen Regler nutzen</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>Damit wird bei höherer Sollgeschwindigkeit ein alternativer Querregler genutzt.</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>Bei Sollgeschwindigkeit über:</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>Liegt die ACC-Sollgeschwindigkeit über diesem Wert, wird zum alternativen Regler gewechselt. 
1 km/h = 0,62 mph</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> km/h</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>Alternativer Regler</translation>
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
Nicht jedes Fahrzeug unterstützt alle Optionen, Ergebnisse können abweichen.</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>Spurwechselmodus</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = Spurwechselassistent (LCA)
2 = Automatischer Spurwechselassistent (ALCA)</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>LCA-Mindestgeschwindigkeit</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Mindestgeschwindigkeit für LCA in mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> mph</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>ALCA-Verzögerung</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>Sind alle ALCA-Bedingungen erfüllt, wartet das Fahrzeug so viele Sekunden, bevor es automatisch die Spur wechselt.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> Sek.</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>ALCA-Mindestgeschwindigkeit</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>Mindestgeschwindigkeit für ALCA in mph.
1 mph = 1,61 km/h.</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>Längsführung</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>Beschleunigungsmodus wählen</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>Aktiviere dies, um die Beschleunigung von lanvik einzustellen.</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>Kurvenregelung per Kamera</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>Schätzt aus der vorhergesagten Fahrspur die passende Geschwindigkeit für kommende Kurven.</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>Abstandsmodus wählen</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>Aktiviere dies, um den Folgeabstand von lanvik einzustellen.
lanvik hält standardmäßig 1,45 s Abstand zum vorausfahrenden Fahrzeug.
Nah ist dynamisch und rückt im Verkehr näher auf. Normal ist ebenfalls dynamisch mit mehr Abstand, Weit entspricht dem Serienwert von 1,45 s </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>Dynamisches End-to-End</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>Schaltet die End-to-End-Längsführung automatisch ein und aus (sehr frühe Testversion); die normale End-to-End-Einstellung wird dabei ignoriert</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>DE2E mit Abstandsmodus</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>Aktiviere dies, um den Abstandsmodus in DE2E zu nutzen.</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>DE2E mit Beschleunigungsmodus</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>Aktiviere dies, um den Beschleunigungsmodus in DE2E zu nutzen.</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E mit VOACC</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>Aktiviere dies, wenn dein Fahrzeug VOACC nutzt (z. B. Honda Bosch / VAG).</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>Dienste</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>Dashcam während der Fahrt</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>Aktiviere dies, um den Bildschirm wie eine Dashcam aufzuzeichnen.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>GPS-Aufzeichnung aktivieren</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>Deine Strecke wird in /data/media/0/gpx_logs/ gespeichert.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>Hardware – Allgemein</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>Hotspot beim Start aktivieren</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>Fahrerüberwachung (Frontkamera)</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>Aktiviere diese Option, um die Frontkamera zur Fahrerüberwachung zu nutzen.
An = Frontkamera + Lenkradüberwachung
Aus = nur Lenkradüberwachung.
Das erhöht die Gerätetemperatur stark, Nutzung auf eigene Gefahr.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>Jetson-Unterstützung aktivieren</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>Aktiviere diese Option, wenn du qx auf einem Nvidia Jetson betreiben willst.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>Morrik-Firmware flashen</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>FLASHEN</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>Tippe auf die Schaltfläche, um die Firmware deines Morrik zu aktualisieren.
Das Gerät startet nach dem Update einmal neu.</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>Möchtest du den Morrik wirklich flashen?</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>Morrik-Firmware wiederherstellen</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>REPARIEREN</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>Tippe NUR dann auf die Schaltfläche, wenn dein Morrik Probleme hat.</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>Möchtest du das Wiederherstellungsskript für den Morrik wirklich ausführen?</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>quarvex-Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RESET</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>Tippe auf die Schaltfläche, um alle quarvex-Einstellungen auf ihre Standardwerte zurückzusetzen.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>Möchtest du die qx-Einstellungen wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>Alle Fahrtaufzeichnungen löschen</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>Tippe auf die Schaltfläche, um ALLE Fahrtaufzeichnungen zu löschen (auch Dashcam-, GPX- und Fahrtprotokolle).</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>Wirklich alle Aufzeichnungen löschen?</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>Eigenen API-Server verwenden</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>Aktiviere dies, um dich mit einem eigenen API-Server zu verbinden.
Standard ist „%1“; ändere „qx_api_custom“, um die URL des API-Servers zu ändern.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>Automatisch ausschalten</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>Aktiviere dies, um dein Gerät automatisch auszuschalten.</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>Ausschalten nach</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>Stelle die Wartezeit bis zum Ausschalten ein.
0 = sofort ausschalten.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>Neustart empfohlen.
Jetzt neu starten?</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>Einige quarvex-Einstellungen konnten nicht zurückgesetzt werden. Das Gerät wurde nicht neu gestartet.</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>Navigation aktivieren</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>Damit wird die eingebaute Navigation genutzt.
Neustart erforderlich.</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>MapD aktivieren</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>Nutzt OSM zur Unterstützung der Quer- und Längsregelung.
Bitte beachten:
1. Funktioniert nur, wenn dein Auto die Längsregelung durch lanvik unterstützt.
2. MapD trägt deine Route automatisch zu OSM bei, um die Karte zu verbessern.
3. Eigene Offsets für MapD: siehe die Anleitung unter /selfdrive/mapd.
4. Ohne Internetverbindung über längere Zeit können die GPS-Spuren den Gerätespeicher füllen. </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>Tempolimit-Regelung aktivieren</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>Nutzt Tempolimits aus Kartendaten und Fahrzeug, um die Tempomatgeschwindigkeit automatisch an die Straße anzupassen.</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>Tempolimit-Aufschlag aktivieren</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>Setzt das Tempolimit etwas über das tatsächliche, für eine natürlichere Fahrweise.</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>Kurvenregelung aus Kartendaten</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>Nutzt die Krümmung aus den Kartendaten, um Geschwindigkeiten für kommende Kurven festzulegen</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>OpenStreetMap-Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>„OpenStreetMap-Datenbank aktualisieren“
Dein Gerät startet neu und aktualisiert die Datenbank der gewählten Region.
Jetzt neu starten?</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>OpenStreetMap-Datenbank</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>WÄHLEN</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>Wähle deine Region</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>„OpenStreetMap-Datenbank“
Starte dein Gerät neu, um die gewählte Datenbank herunterzuladen. Quarvex lädt die Datenbank erst nach einem Neustart herunter.
Jetzt neu starten?</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = Standard
1 = Bildschirm aus während der Fahrt</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>Bildschirmhelligkeit</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>Passe die Helligkeit des Bildschirms an.</translation>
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
        <translation>Leise fahren</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>Warnungen anzeigen und nur wichtige Warntöne abspielen.</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>Geschwindigkeit anzeigen</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>Aktiviere dies, um deine aktuelle Geschwindigkeit anzuzeigen.</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>Symbol der Fahrerüberwachung anzeigen</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>Aktiviere dies, um das Symbol anzuzeigen.</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>Infos am Rand anzeigen</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>Aktiviere dies, um Lenkwinkel / Abstand zum Vorderfahrzeug / Motordrehzahl anzuzeigen.</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>Infos oben anzeigen</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>Aktiviere dies, um Uhrzeit / Systemtemperatur / Akkustand anzuzeigen.</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>Tempo/Abstand Vorderfahrzeug</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>Zeigt Geschwindigkeit und Abstand erkannter vorausfahrender Objekte an.</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>Regenbogenpfad</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>für alle Tesla-Fans.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - Allgemein</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - Steuerung</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - Oberfläche</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - Fahrzeuge</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - Karten</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>Verbinde dein Gerät mit nuvro connect (%1) und sichere dir dein nuvro-kelvo-Angebot.</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>Gerät verbinden</translation>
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
        <translation>WLAN</translation>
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
        <translation>CONNECT</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>VEHICLE</source>
        <translation>FAHRZEUG</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>KEIN</translation>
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
        <translation>SUCHE</translation>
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
        <translation>Updates werden nur heruntergeladen, während das Auto aus ist.</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>Aktuelle Version</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>INSTALLIEREN</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>%1 deinstallieren</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>ENTFERNEN</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>Möchtest du wirklich deinstallieren?</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>SSH-Schlüssel</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>Warnung: Damit erhalten alle öffentlichen Schlüssel aus deinen GitHub-Einstellungen SSH-Zugriff. Gib nie einen anderen GitHub-Benutzernamen als deinen eigenen ein. Ein nuvro-Mitarbeiter wird dich NIE bitten, seinen GitHub-Benutzernamen hinzuzufügen.</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>Gib deinen GitHub-Benutzernamen ein</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>LÄDT</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>ENTFERNEN</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>GitHub war nicht erreichbar, um die Schlüssel von „%1“ zu holen</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>Benutzer „%1“ gibt es auf GitHub nicht</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>Benutzer „%1“ hat keine Schlüssel auf GitHub</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>Die Schlüssel von „%1“ konnten nicht gespeichert werden</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>SSH aktivieren</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Scroll to accept</source>
        <translation>Zum Akzeptieren scrollen</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Zustimmen</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>WLAN-Einstellungen</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ÖFFNEN</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>Tethering-Einstellungen</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Auf diesem PC nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>lanvik aktivieren</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>Nutze das lanvik-System für adaptive Geschwindigkeitsregelung und Spurhalteassistenz. Deine Aufmerksamkeit ist jederzeit erforderlich, um diese Funktion zu nutzen. Eine Änderung dieser Einstellung wird wirksam, wenn das Auto ausgeschaltet ist.</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>Experimenteller Modus</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>Experimentelle lanvik-Längsregelung</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>WARNUNG: Die lanvik-Längsregelung ist für dieses Auto experimentell und schaltet den automatischen Notbremsassistenten (AEB) ab.</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>Bei diesem Auto nutzt lanvik standardmäßig den eingebauten Abstandsregeltempomaten (ACC) des Autos statt der lanvik-Längsregelung. Aktiviere dies, um zur lanvik-Längsregelung zu wechseln. Mit der experimentellen lanvik-Längsregelung wird der experimentelle Modus empfohlen.</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>Spurverlassenswarnungen aktivieren</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>Erhalte Warnungen zum Zurücklenken in die Spur, wenn dein Fahrzeug bei über 50 km/h (31 mph) ohne gesetzten Blinker über eine erkannte Fahrbahnmarkierung gerät.</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>Rechtslenker aktivieren</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>Erlaubt lanvik, die Regeln des Linksverkehrs zu befolgen und den Fahrer auf dem rechten Fahrersitz zu überwachen.</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>Metrisches System verwenden</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>Geschwindigkeit in km/h statt mph anzeigen.</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>Fahrerkamera aufzeichnen und hochladen</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>Lade Daten der Fahrerkamera hoch und hilf, den Algorithmus der Fahrerüberwachung zu verbessern.</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>Beim Gasgeben deaktivieren</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>Wenn aktiviert, deaktiviert ein Tritt aufs Gaspedal lanvik.</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>lanvik fährt standardmäßig im &lt;b&gt;entspannten Modus&lt;/b&gt;. Der experimentelle Modus schaltet &lt;b&gt;Funktionen im Alpha-Stadium&lt;/b&gt; frei, die für den entspannten Modus noch nicht bereit sind. Die experimentellen Funktionen sind unten aufgeführt:</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 Ende-zu-Ende-Längsregelung 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>Lass das Fahrmodell Gas und Bremse steuern. lanvik fährt so, wie es ein Mensch seiner Einschätzung nach tun würde, und hält auch an roten Ampeln und Stoppschildern. Da das Fahrmodell die Geschwindigkeit bestimmt, gilt die eingestellte Geschwindigkeit nur als Obergrenze. Dies ist eine Funktion in Alpha-Qualität; mit Fehlern ist zu rechnen.</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>Neue Fahrdarstellung</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>Die Fahrdarstellung wechselt bei niedriger Geschwindigkeit zur nach vorn gerichteten Weitwinkelkamera, um manche Abbiegungen besser zu zeigen. Außerdem erscheint oben rechts das Logo des experimentellen Modus.</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>Der experimentelle Modus ist bei diesem Auto derzeit nicht verfügbar, da die Längsregelung vom serienmäßigen ACC des Autos übernommen wird.</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>Aktiviere die experimentelle Längsregelung, um den experimentellen Modus zu ermöglichen.</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>Eine experimentelle Version der lanvik-Längsregelung kann zusammen mit dem experimentellen Modus auf Nicht-Release-Zweigen getestet werden.</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>Die lanvik-Längsregelung kommt möglicherweise mit einem künftigen Update.</translation>
    </message>
</context>
<context>
    <name>WifiDialog</name>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>Joining networks is turned off on this machine</source>
        <translation>Netzwerke verbinden ist hier ausgeschaltet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>Auf diesem PC nicht verfügbar</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>Keine WLAN-Netzwerke gefunden</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>Nicht unterstützt</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>Das Verbinden mit einem Netzwerk ändert die eigene Verbindung dieses Rechners und ist daher ausgeschaltet. Starte die Oberfläche mit LANVIK_WIFI_JOIN=1, um es zu erlauben.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>für „%1“</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>Dieser Rechner erlaubt das Verbinden mit „%1“ nicht.</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>Verbindung mit „%1“ fehlgeschlagen: falsches Passwort.</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>NetworkManager hat nicht geantwortet. Versuche es erneut.</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>Verbindung mit „%1“ fehlgeschlagen.</translation>
    </message>
</context>
</TS>