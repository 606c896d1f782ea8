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
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>Mindestens ein Zeichen erforderlich!</numerusform>
            <numerusform>Mindestens %n Zeichen erforderlich!</numerusform>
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
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome. Accept the terms and complete the training to continue.</source>
        <translation>Willkommen. Bitte akzeptiere die Nutzungsbedingungen und schließe die Einführung ab, um fortzufahren.</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>Zustimmen</translation>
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
        <source>← Back</source>
        <translation>← Zurück</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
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
</TS>