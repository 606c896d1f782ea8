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
        <translation>Neu starten und aktualisieren</translation>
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
        <translation>MOTOR U/MIN</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>LOCKER</translation>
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
        <translation>Vorteile für Entwickler</translation>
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
        <translation>Einrichtung abschließen</translation>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
    <message>
        <source>ETH</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>2G</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>3G</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LTE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>5G</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CONNECT</source>
        <translation>VERBINDUNG</translation>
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
</TS>