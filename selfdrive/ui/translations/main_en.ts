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
    <message>
        <source>Reboot and Update</source>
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
    <message>
        <source>REAL STEER</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ENG RPM</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RELAX</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FAR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CLOSE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FOLLOW</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NOR</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SPT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ECO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ACCEL</source>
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
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> mins</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DEFAULT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> secs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch On</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Described Row</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hidden Row</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SHOW</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>REBOOT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Release Notes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>VIEW</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>EDIT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CHANGE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter a name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter a password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select a language</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dongle ID</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Serial</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Driver Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PREVIEW</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>REVIEW</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change Language</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CHANGE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Power Off</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select a language</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disengage to Power Off</source>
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
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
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
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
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
        <source>BACK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Toggles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>QX - General</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>QX - Controls</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>QX - UI</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>QX - Cars</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>QX - Maps</source>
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
<context>
    <name>TermsPage</name>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Decline</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Scroll to accept</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Agree</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>