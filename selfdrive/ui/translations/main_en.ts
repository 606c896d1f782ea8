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
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CHILL MODE ON</source>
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
    <message>
        <source>%1</source>
        <comment>the web application's host name, in capitals</comment>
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
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reboot Device</source>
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
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QXCarPanel</name>
    <message>
        <source>Toyota / Lexus</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable SnG Mod</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Honda</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mazda</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> km/h</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QXControlPanel</name>
    <message>
        <source>Lateral</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Planner Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LATEST</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Controller Type</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DEFAULT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Camera Offset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> cm</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> km/h</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> mph</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> secs</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Longitudinal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Hardware - General</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>FLASH</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RECOVER</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>RESET</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DELETE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> mins</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reboot</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable MapD</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CHECK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SELECT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select your location</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>DEFAULT</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> %</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>AUTO</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Speed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Side Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Top Info</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LAUNCH</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished" />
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
    <name>SoftwarePanel</name>
    <message>
        <source>Updates are only downloaded while the car is off.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Current Version</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CHECK</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Install Update</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>INSTALL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Uninstall</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>ADD</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>LOADING</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>REMOVE</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Request timed out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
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
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>OPEN</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Use Metric System</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>WifiDialog</name>
    <message>
        <source>Wi-Fi</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Joining networks is turned off on this machine</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not supported</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Enter password</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>for "%1"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>