<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Snooze Update</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>AnnotatedCameraWidget</name>
    <message>
        <source>km/h</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>mph</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MAX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SPEED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LIMIT</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Ok</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Drives</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>KM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Miles</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>Need at least %n character!</numerusform>
            <numerusform>Need at least %n characters!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remote access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 year of storage</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Developer perks</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>nuvro kelvo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NUVRO POINTS</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> ALERTS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> ALERT</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>OnboardingWindow</name>
    <message>
        <source>Welcome. Accept the terms and complete the training to continue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Agree</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>← Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Pair device</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>OFFLINE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ERROR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TEMP</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1°C</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VEHICLE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ONLINE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>MORRIK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SEARCH</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 m</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>