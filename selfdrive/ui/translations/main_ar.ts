<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="ar">
<context>
    <name>AbstractAlert</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Snooze Update</source>
        <translation>تأجيل التحديث</translation>
    </message>
    <message>
        <source>Reboot and Update</source>
        <translation>إعادة التشغيل والتحديث</translation>
    </message>
</context>
<context>
    <name>AnnotatedCameraWidget</name>
    <message>
        <source>km/h</source>
        <translation>كم/س</translation>
    </message>
    <message>
        <source>mph</source>
        <translation>ميل/س</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>الأقصى</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>حد</translation>
    </message>
    <message>
        <source>LIMIT</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>REAL STEER</source>
        <translation>زاوية التوجيه</translation>
    </message>
    <message>
        <source>Lat Ctrl</source>
        <translation>تحكم جانبي</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>مطفأ</translation>
    </message>
    <message>
        <source>ENG RPM</source>
        <translation>عدد الدورات</translation>
    </message>
    <message>
        <source>RELAX</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>FAR</source>
        <translation>بعيد</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>قريب</translation>
    </message>
    <message>
        <source>FOLLOW</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>NOR</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>SPT</source>
        <translation>رياضي</translation>
    </message>
    <message>
        <source>ECO</source>
        <translation>توفير</translation>
    </message>
    <message>
        <source>ACCEL</source>
        <translation>التسارع</translation>
    </message>
</context>
<context>
    <name>ConfirmationDialog</name>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ControlsPage</name>
    <message>
        <source>Auto Shutdown</source>
        <translation>إيقاف تلقائي</translation>
    </message>
    <message>
        <source>Power the device off this long after the car is turned off.</source>
        <translation>يُطفأ الجهاز بعد مرور هذه المدة على إطفاء السيارة.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>Lateral Tune</source>
        <translation>ضبط التحكم الجانبي</translation>
    </message>
    <message>
        <source>The steering controller to use.</source>
        <translation>وحدة التحكم في التوجيه المستخدمة.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Auto Lane Change Delay</source>
        <translation>تأخير تغيير المسار التلقائي</translation>
    </message>
    <message>
        <source>How long the blinker is on before the lane change starts.</source>
        <translation>المدة بين تشغيل إشارة الانعطاف وبدء تغيير المسار.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>البرمجيات</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>إعادة ضبط المعايرة</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Switch Off</source>
        <translation>المفتاح مطفأ</translation>
    </message>
    <message>
        <source>Switch On</source>
        <translation>المفتاح مشغّل</translation>
    </message>
    <message>
        <source>Switch Off, Disabled</source>
        <translation>المفتاح مطفأ، معطّل</translation>
    </message>
    <message>
        <source>Switch On, Disabled</source>
        <translation>المفتاح مشغّل، معطّل</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>الوضع التجريبي</translation>
    </message>
    <message>
        <source>Try driving features that are still being developed. They may behave unexpectedly: stay alert and keep your hands on the wheel.</source>
        <translation>جرّب ميزات قيادة ما زالت قيد التطوير. قد تتصرف بشكل غير متوقع: ابقَ منتبهًا وأبقِ يديك على المقود.</translation>
    </message>
    <message>
        <source>Described Row</source>
        <translation>صف مع وصف</translation>
    </message>
    <message>
        <source>Tap a row's title to open and close its description, like this one.</source>
        <translation>اضغط على عنوان الصف لفتح وصفه وإغلاقه، مثل هذا الصف.</translation>
    </message>
    <message>
        <source>Hidden Row</source>
        <translation>صف مخفي</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>SHOW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>REBOOT</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>ملاحظات الإصدار</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>EDIT</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>The device could not reach the server. Check the network and try again.</source>
        <translation>تعذّر على الجهاز الوصول إلى الخادم. تحقّق من الشبكة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>هل تريد بالتأكيد إعادة التشغيل؟</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Release notes&lt;/h2&gt;&lt;p&gt;This version brings:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;Steppers for the shutdown timer, the steering controller and the lane change delay.&lt;/li&gt;&lt;li&gt;Switches that ask before they turn on a feature still in development.&lt;/li&gt;&lt;li&gt;An on-screen keyboard with upper case, numbers and symbols.&lt;/li&gt;&lt;li&gt;Lists that scroll with a finger, and dialogs over the whole screen.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Settings are stored at once and are read by the other processes when they change. Turning a feature off never asks for a confirmation.&lt;/p&gt;&lt;p&gt;Known limits: the dialogs cover the window they were opened from; the keyboard has no key repeat except for backspace.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;ملاحظات الإصدار&lt;/h2&gt;&lt;p&gt;يأتي هذا الإصدار بما يلي:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;أزرار ضبط لمؤقت الإيقاف ووحدة التحكم في التوجيه وتأخير تغيير المسار.&lt;/li&gt;&lt;li&gt;مفاتيح تطلب التأكيد قبل تشغيل ميزة ما زالت قيد التطوير.&lt;/li&gt;&lt;li&gt;لوحة مفاتيح على الشاشة بأحرف كبيرة وأرقام ورموز.&lt;/li&gt;&lt;li&gt;قوائم تُمرَّر بالإصبع، ونوافذ حوار تملأ الشاشة.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;تُحفظ الإعدادات فورًا وتقرؤها العمليات الأخرى عند تغيّرها. لا يُطلب تأكيد عند إيقاف أي ميزة.&lt;/p&gt;&lt;p&gt;قيود معروفة: تغطي نوافذ الحوار النافذة التي فُتحت منها؛ ولا تكرّر لوحة المفاتيح أي مفتاح عند الضغط المطوّل سوى مفتاح الحذف.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter a name</source>
        <translation>أدخل اسمًا</translation>
    </message>
    <message>
        <source>At least 3 characters</source>
        <translation>3 أحرف على الأقل</translation>
    </message>
    <message>
        <source>Enter a password</source>
        <translation>أدخل كلمة مرور</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>اختر لغة</translation>
    </message>
</context>
<context>
    <name>DeclinePage</name>
    <message>
        <source>You must accept the Terms and Conditions in order to use lanvik.</source>
        <translation>يجب أن توافق على الشروط والأحكام لاستخدام lanvik.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Decline, uninstall %1</source>
        <translation>رفض وإلغاء تثبيت %1</translation>
    </message>
</context>
<context>
    <name>DevicePanel</name>
    <message>
        <source>lanvik requires the device to be mounted within 4° left or right and within 5° up or 8° down. lanvik is continuously calibrating, resetting is rarely required.</source>
        <translation>يتطلب lanvik تركيب الجهاز بميل لا يتجاوز 4° يمينًا أو يسارًا، و5° للأعلى أو 8° للأسفل. يعاير lanvik نفسه باستمرار، لذا نادرًا ما تلزم إعادة ضبط المعايرة.</translation>
    </message>
    <message>
        <source> Your device is pointed %1° %2 and %3° %4.</source>
        <translation> جهازك مائل %1° %2 و%3° %4.</translation>
    </message>
    <message>
        <source>down</source>
        <translation>للأسفل</translation>
    </message>
    <message>
        <source>up</source>
        <translation>للأعلى</translation>
    </message>
    <message>
        <source>left</source>
        <translation>لليسار</translation>
    </message>
    <message>
        <source>right</source>
        <translation>لليمين</translation>
    </message>
    <message>
        <source>Dongle ID</source>
        <translation>معرّف Dongle</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>Driver Camera</source>
        <translation>كاميرا السائق</translation>
    </message>
    <message>
        <source>PREVIEW</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Preview the driver facing camera to ensure that driver monitoring has good visibility. (vehicle must be off)</source>
        <translation>اعرض صورة كاميرا السائق للتأكد من أن مراقبة السائق ترى بوضوح. (يجب أن تكون السيارة مطفأة)</translation>
    </message>
    <message>
        <source>Reset Calibration</source>
        <translation>إعادة ضبط المعايرة</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Are you sure you want to reset calibration?</source>
        <translation>هل تريد بالتأكيد إعادة ضبط المعايرة؟</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Review Training Guide</source>
        <translation>مراجعة دليل التدريب</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>Review the rules, features, and limitations of lanvik</source>
        <translation>راجع قواعد lanvik وميزاته وحدوده</translation>
    </message>
    <message>
        <source>Are you sure you want to review the training guide?</source>
        <translation>هل تريد بالتأكيد مراجعة دليل التدريب؟</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>مراجعة</translation>
    </message>
    <message>
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message>
        <source>CHANGE</source>
        <translation>تغيير</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>إيقاف التشغيل</translation>
    </message>
    <message>
        <source>Select a language</source>
        <translation>اختر لغة</translation>
    </message>
    <message>
        <source>The language could not be saved. Please try again.</source>
        <translation>تعذّر حفظ اللغة. يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Are you sure you want to reboot?</source>
        <translation>هل تريد بالتأكيد إعادة التشغيل؟</translation>
    </message>
    <message>
        <source>Disengage to Reboot</source>
        <translation>ألغِ التفعيل لإعادة التشغيل</translation>
    </message>
    <message>
        <source>Are you sure you want to power off?</source>
        <translation>هل تريد بالتأكيد إيقاف التشغيل؟</translation>
    </message>
    <message>
        <source>Disengage to Power Off</source>
        <translation>ألغِ التفعيل لإيقاف التشغيل</translation>
    </message>
</context>
<context>
    <name>DriveStats</name>
    <message>
        <source>ALL TIME</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>PAST WEEK</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>الرحلات</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>كم</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>ميل</translation>
    </message>
</context>
<context>
    <name>DriverViewScene</name>
    <message>
        <source>camera starting</source>
        <translation>جارٍ تشغيل الكاميرا</translation>
    </message>
</context>
<context>
    <name>ExperimentalModeButton</name>
    <message>
        <source>EXPERIMENTAL MODE / DE2E ON </source>
        <translation>الوضع التجريبي / DE2E مفعّل </translation>
    </message>
    <message>
        <source>CHILL MODE ON</source>
        <translation>الوضع الهادئ مفعّل</translation>
    </message>
</context>
<context>
    <name>InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message numerus="yes">
        <source>Need at least %n character(s)!</source>
        <translation>
            <numerusform>يلزم %n حرف على الأقل!</numerusform>
            <numerusform>يلزم حرف واحد على الأقل!</numerusform>
            <numerusform>يلزم حرفان على الأقل!</numerusform>
            <numerusform>يلزم %n أحرف على الأقل!</numerusform>
            <numerusform>يلزم %n حرفًا على الأقل!</numerusform>
            <numerusform>يلزم %n حرف على الأقل!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KelvoAdWidget</name>
    <message>
        <source>Upgrade Now</source>
        <translation>الترقية الآن</translation>
    </message>
    <message>
        <source>Become a nuvro kelvo member at %1</source>
        <translation>اشترك في nuvro kelvo عبر %1</translation>
    </message>
    <message>
        <source>KELVO FEATURES:</source>
        <translation>ميزات KELVO:</translation>
    </message>
    <message>
        <source>Remote access</source>
        <translation>الوصول عن بُعد</translation>
    </message>
    <message>
        <source>1 year of storage</source>
        <translation>تخزين لمدة سنة</translation>
    </message>
    <message>
        <source>Developer perks</source>
        <translation>مزايا للمطورين</translation>
    </message>
</context>
<context>
    <name>KelvoUserWidget</name>
    <message>
        <source>✓ SUBSCRIBED</source>
        <translation>✓ مشترك</translation>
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
        <translation>نقاط NUVRO</translation>
    </message>
</context>
<context>
    <name>MultiOptionDialog</name>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>OffroadHome</name>
    <message>
        <source>UPDATE</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source> ALERTS</source>
        <translation> تنبيهات</translation>
    </message>
    <message>
        <source> ALERT</source>
        <translation> تنبيه</translation>
    </message>
</context>
<context>
    <name>OnroadAlerts</name>
    <message>
        <source>lanvik Unavailable</source>
        <translation>lanvik غير متاح</translation>
    </message>
    <message>
        <source>Waiting for controls to start</source>
        <translation>في انتظار بدء التحكم</translation>
    </message>
    <message>
        <source>TAKE CONTROL IMMEDIATELY</source>
        <translation>تولَّ القيادة فورًا</translation>
    </message>
    <message>
        <source>Controls Unresponsive</source>
        <translation>التحكم لا يستجيب</translation>
    </message>
    <message>
        <source>Reboot Device</source>
        <translation>أعد تشغيل الجهاز</translation>
    </message>
</context>
<context>
    <name>PairingPopup</name>
    <message>
        <source>Pair your device to your nuvro account</source>
        <translation>أقرِن جهازك بحسابك على nuvro</translation>
    </message>
    <message>
        <source>Go to %1 on your phone</source>
        <translation>افتح %1 على هاتفك</translation>
    </message>
    <message>
        <source>Click "add new device" and scan the QR code on the right</source>
        <translation>اضغط على "add new device" وامسح رمز QR الظاهر على اليمين</translation>
    </message>
    <message>
        <source>Bookmark %1 to your home screen to use it like an app</source>
        <translation>أضف %1 إلى الشاشة الرئيسية لاستخدامه مثل التطبيق</translation>
    </message>
</context>
<context>
    <name>ParamControl</name>
    <message>
        <source>Enable</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>now</source>
        <translation>الآن</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل دقيقة واحدة</numerusform>
            <numerusform>قبل دقيقتين</numerusform>
            <numerusform>قبل %n دقائق</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
            <numerusform>قبل %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>قبل %n ساعة</numerusform>
            <numerusform>قبل ساعة واحدة</numerusform>
            <numerusform>قبل ساعتين</numerusform>
            <numerusform>قبل %n ساعات</numerusform>
            <numerusform>قبل %n ساعة</numerusform>
            <numerusform>قبل %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>قبل %n يوم</numerusform>
            <numerusform>قبل يوم واحد</numerusform>
            <numerusform>قبل يومين</numerusform>
            <numerusform>قبل %n أيام</numerusform>
            <numerusform>قبل %n يومًا</numerusform>
            <numerusform>قبل %n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>يُنصح بإعادة التشغيل.
هل تريد إعادة التشغيل؟</translation>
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
        <translation>تفعيل تعديل SnG</translation>
    </message>
    <message>
        <source>Enable this to fix stop and go (SnG) issue on some models.
Reboot required.</source>
        <translation>فعّل هذا الخيار لإصلاح مشكلة التوقف والانطلاق (SnG) في بعض الطرازات.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable FM Physical Button Ctrl</source>
        <translation>تفعيل التحكم في FM بالزر الفعلي</translation>
    </message>
    <message>
        <source>Enable this to link Following Distance Mode (FM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES WITH SDSU.
Reboot required.</source>
        <translation>فعّل هذا الخيار لربط التحكم في وضع مسافة المتابعة (FM) بالزر الفعلي (TSS2).
يعمل فقط في بعض مركبات TSS1 المزوّدة بـ SDSU.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable AM Physical Button Ctrl</source>
        <translation>تفعيل التحكم في AM بالزر الفعلي</translation>
    </message>
    <message>
        <source>Enable this to link Accel Mode (AM) control to the physical button (TSS2).
ONLY WORK ON SOME OF TSS1 VEHICLES.
Reboot required.</source>
        <translation>فعّل هذا الخيار لربط التحكم في وضع التسارع (AM) بالزر الفعلي (TSS2).
يعمل فقط في بعض مركبات TSS1.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable Door Auto Lock</source>
        <translation>تفعيل القفل التلقائي للأبواب</translation>
    </message>
    <message>
        <source>Enable this to lock doors when drive above 25 km/h.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>فعّل هذا الخيار لقفل الأبواب عند تجاوز سرعة 25 كم/س.
يعمل فقط في بعض المركبات.</translation>
    </message>
    <message>
        <source>Enable Door Auto Unlock</source>
        <translation>تفعيل الفتح التلقائي للأبواب</translation>
    </message>
    <message>
        <source>Enable this to unlock doors when shift to gear P.
ONLY WORK ON SOME VEHICLES.</source>
        <translation>فعّل هذا الخيار لفتح قفل الأبواب عند النقل إلى وضع P.
يعمل فقط في بعض المركبات.</translation>
    </message>
    <message>
        <source>Enable TSS2 RAV4 Special PID Tune</source>
        <translation>تفعيل ضبط PID الخاص بـ TSS2 RAV4</translation>
    </message>
    <message>
        <source>Enable this to use a special PID tune on 2019+ TSS2 RAV4.
Reboot Required.</source>
        <translation>فعّل هذا الخيار لاستخدام ضبط PID خاص في سيارات RAV4 بنظام TSS2 من طراز 2019 وما بعده.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable TSS-P Prius Special Torque Tune</source>
        <translation>تفعيل ضبط العزم الخاص بـ TSS-P Prius</translation>
    </message>
    <message>
        <source>Enable this to use a special Torque tune on PRIUS 2017 w/ bad angle sensor.
Reboot Required.</source>
        <translation>فعّل هذا الخيار لاستخدام ضبط عزم خاص في PRIUS طراز 2017 ذات حساس زاوية معيب.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable Reverse ACC Set speed.</source>
        <translation>عكس ضبط سرعة ACC</translation>
    </message>
    <message>
        <source>Enabling this will reverse set acc short press +5 jump, Long press +1 Jump.
Reboot Required.</source>
        <translation>فعّل هذا الخيار لعكس قفزات ضبط سرعة ACC: الضغطة القصيرة +5 والضغطة الطويلة +1.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>Honda</translation>
    </message>
    <message>
        <source>Enable EPS Mod Mode</source>
        <translation>تفعيل وضع EPS المعدّل</translation>
    </message>
    <message>
        <source>Enable this will increase steering, USE IT ONLY if you have a modded EPS firmware.
Reboot required.</source>
        <translation>يزيد هذا الخيار قوة التوجيه. استخدمه فقط إذا كان لديك برنامج EPS ثابت معدّل.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>Mazda</translation>
    </message>
    <message>
        <source>Display Below Steer Speed Alert</source>
        <translation>عرض تنبيه السرعة الأدنى من سرعة التوجيه</translation>
    </message>
    <message>
        <source>Enable this will show below steer speed alert.</source>
        <translation>فعّل هذا الخيار لعرض تنبيه عندما تقل السرعة عن أدنى سرعة للتوجيه.</translation>
    </message>
    <message>
        <source>Bypass Dashcam mode</source>
        <translation>تجاوز وضع كاميرا القيادة</translation>
    </message>
    <message>
        <source>Enable this to bypass dashcam mode.</source>
        <translation>فعّل هذا الخيار لتجاوز وضع كاميرا القيادة.</translation>
    </message>
    <message>
        <source>Turn On Cruise Speed Override</source>
        <translation>تشغيل تجاوز سرعة التثبيت</translation>
    </message>
    <message>
        <source>This feature will let you set your cruise speed below vehicle standard. (usually at 26~40 km/h)</source>
        <translation>تتيح لك هذه الميزة ضبط سرعة التثبيت على قيمة أقل من الحد الأدنى للمركبة. (عادةً 26~40 كم/س)</translation>
    </message>
    <message>
        <source>Override Speed When Below</source>
        <translation>التجاوز عند سرعة أقل من</translation>
    </message>
    <message>
        <source>Override feature will be enabled when set cruise speed is lower than this value.
1 km/h = 0.62 mph.</source>
        <translation>تُفعَّل ميزة التجاوز عندما تكون سرعة التثبيت المضبوطة أقل من هذه القيمة.
1 كم/س = 0.62 ميل/س.</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> كم/س</translation>
    </message>
</context>
<context>
    <name>QXControlPanel</name>
    <message>
        <source>Lateral</source>
        <translation>التحكم الجانبي</translation>
    </message>
    <message>
        <source>Planner Version</source>
        <translation>إصدار المخطِّط</translation>
    </message>
    <message>
        <source>Override the default planner version.
1 = 0.8.13
2 = 0.8.16</source>
        <translation>تجاوز إصدار المخطِّط الافتراضي.
1 = 0.8.13
2 = 0.8.16</translation>
    </message>
    <message>
        <source>LATEST</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>نوع وحدة التحكم</translation>
    </message>
    <message>
        <source>Override the default controller.
1 = PID
2 = LQR
3 = Torque
Your Vehicle may not support all the options, YMMV.</source>
        <translation>تجاوز وحدة التحكم الافتراضية.
1 = PID
2 = LQR
3 = العزم
قد لا تدعم مركبتك كل الخيارات، والنتائج تختلف من مركبة لأخرى.</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Enable Torque Ctrl Auto Tune</source>
        <translation>تفعيل الضبط التلقائي للتحكم بالعزم</translation>
    </message>
    <message>
        <source>Enable auto tune Torque controller.
WORKS WELL ONLY ON SOME VEHICLES.
More linear steering experience.</source>
        <translation>ضبط تلقائي لوحدة التحكم بالعزم.
يعمل جيدًا في بعض المركبات فقط.
توجيه أكثر خطية.</translation>
    </message>
    <message>
        <source>Always On Lateral</source>
        <translation>التحكم الجانبي الدائم</translation>
    </message>
    <message>
        <source>Use at your own risk!
1 = Stock Long
2 = lanvik Long
Reboot required.</source>
        <translation>الاستخدام على مسؤوليتك!
1 = التحكم الطولي الأصلي
2 = التحكم الطولي من lanvik
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>مطفأ</translation>
    </message>
    <message>
        <source>ALC RoadEdge Detection</source>
        <translation>كشف حافة الطريق لـ ALC</translation>
    </message>
    <message>
        <source>Enabling this will prevent lane change when you are too close to road edge.</source>
        <translation>يمنع هذا الخيار تغيير المسار عندما تكون قريبًا جدًا من حافة الطريق.</translation>
    </message>
    <message>
        <source>Manual Lane Change</source>
        <translation>تغيير المسار يدويًا</translation>
    </message>
    <message>
        <source>Enabling this will allow lane change manually when blinker is on.
NOTES: Once LCA/ALCA is enabled, those settings will override manual lane change.
e.g. If you have this option on and LCA at 20km/hr, ALCA at 40km/hr, speed below 20km/hr will be manual lane change.
 If you disable LCA/ALCA and have this option on, manual lane change will apply to ALL SPEED.</source>
        <translation>يتيح هذا الخيار تغيير المسار يدويًا عند تشغيل إشارة الانعطاف.
ملاحظة: عند تفعيل LCA/ALCA تتقدّم إعداداتهما على تغيير المسار اليدوي.
مثال: إذا كان هذا الخيار مفعّلًا وLCA عند 20 كم/س وALCA عند 40 كم/س، فسيكون تغيير المسار يدويًا تحت 20 كم/س.
إذا عطّلت LCA/ALCA وفعّلت هذا الخيار، فسيكون تغيير المسار يدويًا عند كل السرعات.</translation>
    </message>
    <message>
        <source>Enable Device Temp Check</source>
        <translation>تفعيل فحص حرارة الجهاز</translation>
    </message>
    <message>
        <source>Enable Max Ctrl Speed Check</source>
        <translation>تفعيل فحص السرعة القصوى للتحكم</translation>
    </message>
    <message>
        <source>Camera Offset</source>
        <translation>إزاحة الكاميرا</translation>
    </message>
    <message>
        <source>Adjust your camera position if your device is not mounted as per guidance.</source>
        <translation>اضبط موضع الكاميرا إذا لم يكن جهازك مركّبًا حسب الإرشادات.</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> سم</translation>
    </message>
    <message>
        <source>Driving Path Offset</source>
        <translation>إزاحة مسار القيادة</translation>
    </message>
    <message>
        <source>Adjust this if you wish to let lanvik drive slightly towards to left (+) or right (-)</source>
        <translation>اضبط هذا الخيار إذا أردت أن يقود lanvik مائلًا قليلًا إلى اليسار (+) أو اليمين (-)</translation>
    </message>
    <message>
        <source>Use Lanelines</source>
        <translation>استخدام خطوط المسار</translation>
    </message>
    <message>
        <source>Use Lanelines instead of End-to-End when possible.</source>
        <translation>استخدام خطوط المسار بدلًا من النموذج الشامل (End-to-End) عند الإمكان.</translation>
    </message>
    <message>
        <source>Use Alternative Controller</source>
        <translation>استخدام وحدة تحكم بديلة</translation>
    </message>
    <message>
        <source>This feature will let you use alternative lateral controller at higher set speed.</source>
        <translation>تتيح لك هذه الميزة استخدام وحدة تحكم جانبي بديلة عند السرعات المضبوطة العالية.</translation>
    </message>
    <message>
        <source>When Set Speed Above:</source>
        <translation>عندما تتجاوز السرعة المضبوطة:</translation>
    </message>
    <message>
        <source>when acc SET speed above the setting, it will switch to alternative controller. 
1 km/h = 0.62 mph</source>
        <translation>عندما تتجاوز سرعة ACC المضبوطة هذه القيمة، يتم التبديل إلى وحدة التحكم البديلة.
1 كم/س = 0.62 ميل/س</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> كم/س</translation>
    </message>
    <message>
        <source>Alternative Controller</source>
        <translation>وحدة التحكم البديلة</translation>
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
3 = العزم
قد لا تدعم مركبتك كل الخيارات، والنتائج تختلف من مركبة لأخرى.</translation>
    </message>
    <message>
        <source>Lane Change Mode</source>
        <translation>وضع تغيير المسار</translation>
    </message>
    <message>
        <source>1 = Lane Change Assist (LCA)
2 = Auto Lane Change Assist (ALCA)</source>
        <translation>1 = مساعد تغيير المسار (LCA)
2 = مساعد تغيير المسار التلقائي (ALCA)</translation>
    </message>
    <message>
        <source>LCA Min Speed</source>
        <translation>أدنى سرعة لـ LCA</translation>
    </message>
    <message>
        <source>LCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>أدنى سرعة لتفعيل LCA بالميل/س.
1 ميل/س = 1.61 كم/س.</translation>
    </message>
    <message>
        <source> mph</source>
        <translation> ميل/س</translation>
    </message>
    <message>
        <source>ALCA Delay</source>
        <translation>تأخير ALCA</translation>
    </message>
    <message>
        <source>Once the vehicle meets all ALCA criteria, it will wait for the seconds set here before performing lane change automatically.</source>
        <translation>بعد أن تستوفي المركبة كل شروط ALCA، تنتظر عدد الثواني المضبوط هنا قبل تغيير المسار تلقائيًا.</translation>
    </message>
    <message>
        <source> secs</source>
        <translation> ثانية</translation>
    </message>
    <message>
        <source>ALCA Min Speed</source>
        <translation>أدنى سرعة لـ ALCA</translation>
    </message>
    <message>
        <source>ALCA minimum engage speed in mph.
1 mph = 1.61 km/h.</source>
        <translation>أدنى سرعة لتفعيل ALCA بالميل/س.
1 ميل/س = 1.61 كم/س.</translation>
    </message>
    <message>
        <source>Longitudinal</source>
        <translation>التحكم الطولي</translation>
    </message>
    <message>
        <source>Manually Control Accel Mode</source>
        <translation>التحكم اليدوي في وضع التسارع</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's acceleration control.</source>
        <translation>فعّل هذا الخيار إذا أردت ضبط تحكم lanvik في التسارع.</translation>
    </message>
    <message>
        <source>Enable vision based turn control</source>
        <translation>تفعيل التحكم في المنعطفات بالرؤية</translation>
    </message>
    <message>
        <source>Use vision path predictions to estimate the appropriate speed to drive through turns ahead.</source>
        <translation>استخدام توقعات المسار من الكاميرا لتقدير السرعة المناسبة لاجتياز المنعطفات القادمة.</translation>
    </message>
    <message>
        <source>Manually Control Following Dist. Mode</source>
        <translation>التحكم اليدوي في وضع مسافة المتابعة</translation>
    </message>
    <message>
        <source>Enable this if you wish to adjust lanvik's following distance.
lanvik by default keeps 1.45 secs distance to lead car.
When on close will be dynamic but get closer in traffic. Normal is also dynamic and it get further and far is stock 1.45sec </source>
        <translation>فعّل هذا الخيار إذا أردت ضبط مسافة المتابعة في lanvik.
يحافظ lanvik افتراضيًا على مسافة 1.45 ثانية من السيارة الأمامية.
وضع "قريب" متغيّر ويقترب أكثر في الزحام. ووضع "عادي" متغيّر أيضًا ويبتعد أكثر، أما "بعيد" فهو 1.45 ثانية الأصلية. </translation>
    </message>
    <message>
        <source>Dynamic End-to-end</source>
        <translation>النموذج الشامل الديناميكي</translation>
    </message>
    <message>
        <source>Automatically Turn On and Off End-to-end longitudinal (extremely alpha), this will ignore the stock end-to-end settings</source>
        <translation>تشغيل التحكم الطولي الشامل (End-to-End) وإيقافه تلقائيًا (تجريبي جدًا)، مع تجاهل إعدادات النموذج الشامل الأصلية</translation>
    </message>
    <message>
        <source>DE2E Adapt Following Mode</source>
        <translation>وضع المتابعة مع DE2E</translation>
    </message>
    <message>
        <source>Enable this if you wish to use following dist. mode in DE2E.</source>
        <translation>فعّل هذا الخيار إذا أردت استخدام وضع مسافة المتابعة في DE2E.</translation>
    </message>
    <message>
        <source>DE2E Adapt Accel Mode</source>
        <translation>وضع التسارع مع DE2E</translation>
    </message>
    <message>
        <source>Enable this if you wish to use accel mode in DE2E.</source>
        <translation>فعّل هذا الخيار إذا أردت استخدام وضع التسارع في DE2E.</translation>
    </message>
    <message>
        <source>DE2E w/ VOACC</source>
        <translation>DE2E مع VOACC</translation>
    </message>
    <message>
        <source>Enable this if your vehicles is in VOACC (e.g. Honda Bosch / VAG).</source>
        <translation>فعّل هذا الخيار إذا كانت مركبتك تعمل بنظام VOACC (مثل Honda Bosch / VAG).</translation>
    </message>
</context>
<context>
    <name>QXGeneralPanel</name>
    <message>
        <source>Services</source>
        <translation>الخدمات</translation>
    </message>
    <message>
        <source>Enable On-Road Dashcam</source>
        <translation>تفعيل كاميرا القيادة أثناء السير</translation>
    </message>
    <message>
        <source>Enable this if you wish to record screen, just like a dashcam.
Reboot required.</source>
        <translation>فعّل هذا الخيار إذا أردت تسجيل الشاشة مثل كاميرا القيادة.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable GPS Logger</source>
        <translation>تفعيل مسجّل GPS</translation>
    </message>
    <message>
        <source>This will store your track in /data/media/0/gpx_logs/.
Reboot required.</source>
        <translation>يحفظ هذا الخيار مسارك في ‎/data/media/0/gpx_logs/‎.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Hardware - General</source>
        <translation>العتاد - عام</translation>
    </message>
    <message>
        <source>Enable Hotspot On Boot</source>
        <translation>تشغيل نقطة الاتصال عند الإقلاع</translation>
    </message>
    <message>
        <source>Reboot required.</source>
        <translation>تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>متفرقات</translation>
    </message>
    <message>
        <source>Enable Driver Monitor (Front Cam)</source>
        <translation>تفعيل مراقبة السائق (كاميرا السائق)</translation>
    </message>
    <message>
        <source>Enable this option if you wish to use front camera for driver monitoring.
On = Front Cam Monitor + Steering Monitor
Off = Steering Monitor only.
Enable this will increase device temp a lot, use at your own risk.
Reboot Required.</source>
        <translation>فعّل هذا الخيار إذا أردت استخدام كاميرا السائق لمراقبة السائق.
تشغيل = مراقبة بالكاميرا + مراقبة المقود
إيقاف = مراقبة المقود فقط
تفعيله يرفع حرارة الجهاز كثيرًا، والاستخدام على مسؤوليتك.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable Jetson Support</source>
        <translation>تفعيل دعم Jetson</translation>
    </message>
    <message>
        <source>Enable this option if you intend to run qx on Nvidia Jetson.
Reboot required.</source>
        <translation>فعّل هذا الخيار إذا كنت تنوي تشغيل qx على Nvidia Jetson.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Flashing Morrik Firmware</source>
        <translation>تثبيت البرنامج الثابت لـ Morrik</translation>
    </message>
    <message>
        <source>FLASH</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Tap the button to update your morrik firmware.
The device should reboot once if it finish updating.</source>
        <translation>اضغط على الزر لتحديث البرنامج الثابت لـ morrik.
سيُعاد تشغيل الجهاز مرة واحدة عند انتهاء التحديث.</translation>
    </message>
    <message>
        <source>Are you sure you want to flash the morrik?</source>
        <translation>هل تريد بالتأكيد تثبيت البرنامج الثابت على morrik؟</translation>
    </message>
    <message>
        <source>Morriks Firmware Recovery</source>
        <translation>استعادة البرنامج الثابت لـ Morrik</translation>
    </message>
    <message>
        <source>RECOVER</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Tap the button ONLY if your morrik ran into issue.</source>
        <translation>اضغط على الزر فقط إذا واجه morrik مشكلة.</translation>
    </message>
    <message>
        <source>Are you sure you want to run recover morrik script?</source>
        <translation>هل تريد بالتأكيد تشغيل برنامج استعادة morrik؟</translation>
    </message>
    <message>
        <source>Reset quarvex conf</source>
        <translation>إعادة ضبط إعدادات quarvex</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>إعادة ضبط</translation>
    </message>
    <message>
        <source>Tap the button to reset all your quarvex congiration to default value.
Reboot required.</source>
        <translation>اضغط على الزر لإعادة كل إعدادات quarvex إلى قيمها الافتراضية.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset qx params?</source>
        <translation>هل تريد بالتأكيد إعادة ضبط معاملات qx؟</translation>
    </message>
    <message>
        <source>Delete All Driving Log</source>
        <translation>حذف كل سجلات القيادة</translation>
    </message>
    <message>
        <source>DELETE</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Tap the button to delete ALL your driving logs (including dashcam / gpx / driving logs).</source>
        <translation>اضغط على الزر لحذف كل سجلات القيادة (بما فيها تسجيلات كاميرا القيادة / gpx / سجلات القيادة).</translation>
    </message>
    <message>
        <source>Are you sure delete all media?</source>
        <translation>هل تريد بالتأكيد حذف كل الوسائط؟</translation>
    </message>
    <message>
        <source>Use Custom API Server</source>
        <translation>استخدام خادم API مخصّص</translation>
    </message>
    <message>
        <source>Enable this if you wish to connect to a custom API server.
Default to "%1", change "qx_api_custom" if you want to change API server URL.
Reboot required.</source>
        <translation>فعّل هذا الخيار إذا أردت الاتصال بخادم API مخصّص.
الخادم الافتراضي "%1"، غيّر "qx_api_custom" إذا أردت تغيير عنوان URL لخادم API.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable Auto Shutdown</source>
        <translation>تفعيل الإيقاف التلقائي</translation>
    </message>
    <message>
        <source>Enable this if you wish to shutdown your device automatically.</source>
        <translation>فعّل هذا الخيار إذا أردت إيقاف تشغيل جهازك تلقائيًا.</translation>
    </message>
    <message>
        <source>Auto Shutdown In</source>
        <translation>الإيقاف التلقائي بعد</translation>
    </message>
    <message>
        <source>Adjust your shutdown waiting period.
0 = shutdown immediately.</source>
        <translation>اضبط مدة الانتظار قبل الإيقاف.
0 = إيقاف فوري.</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> دقيقة</translation>
    </message>
    <message>
        <source>Reboot recommended.
Reboot?</source>
        <translation>يُنصح بإعادة التشغيل.
هل تريد إعادة التشغيل؟</translation>
    </message>
    <message>
        <source>Reboot</source>
        <translation>إعادة التشغيل</translation>
    </message>
    <message>
        <source>Some quarvex settings could not be reset. The device was not rebooted.</source>
        <translation>تعذّرت إعادة ضبط بعض إعدادات quarvex. لم تتم إعادة تشغيل الجهاز.</translation>
    </message>
</context>
<context>
    <name>QXMapsPanel</name>
    <message>
        <source>Enable Nav.</source>
        <translation>تفعيل الملاحة</translation>
    </message>
    <message>
        <source>This will let use the build in Navigation.
Reboot required.</source>
        <translation>يتيح هذا الخيار استخدام الملاحة المدمجة.
تلزم إعادة التشغيل.</translation>
    </message>
    <message>
        <source>Enable MapD</source>
        <translation>تفعيل MapD</translation>
    </message>
    <message>
        <source>Use OSM to assist lateral/longitudinal control.
Please note:
1. This feature will works only when your car support lanvik longitudinal.
2. MapD will contribute your route to OSM for future improvement automatically.
3. You can add your own offset for mapd just follow the readme under /selfdrive/mapd.
4. Not connecting to the internet for while might feel up device storage from all the gps traces. </source>
        <translation>استخدام OSM للمساعدة في التحكم الجانبي/الطولي.
يُرجى الملاحظة:
1. لا تعمل هذه الميزة إلا إذا كانت سيارتك تدعم التحكم الطولي من lanvik.
2. يشارك MapD مسارك مع OSM تلقائيًا لتحسينها مستقبلًا.
3. يمكنك إضافة إزاحة خاصة بك لـ mapd باتباع ملف readme في ‎/selfdrive/mapd‎.
4. عدم الاتصال بالإنترنت لفترة قد يملأ مساحة تخزين الجهاز بمسارات GPS. </translation>
    </message>
    <message>
        <source>Enable Speed Limit Control</source>
        <translation>تفعيل التحكم في حد السرعة</translation>
    </message>
    <message>
        <source>Use speed limit signs information from map data and car interface to automatically adapt cruise speed to road limits.</source>
        <translation>استخدام معلومات لافتات حد السرعة من بيانات الخريطة ومن السيارة لتكييف سرعة التثبيت مع حدود الطريق تلقائيًا.</translation>
    </message>
    <message>
        <source>Enable Speed Limit Offset</source>
        <translation>تفعيل إزاحة حد السرعة</translation>
    </message>
    <message>
        <source>Set speed limit slightly higher than actual speed limit for a more natural drive.</source>
        <translation>ضبط حد السرعة أعلى قليلًا من الحد الفعلي لقيادة أكثر طبيعية.</translation>
    </message>
    <message>
        <source>Enable Map Data Turn Control</source>
        <translation>تفعيل التحكم في المنعطفات ببيانات الخريطة</translation>
    </message>
    <message>
        <source>Use curvature info from map data to define speed limits to take turns ahead</source>
        <translation>استخدام معلومات الانحناء من بيانات الخريطة لتحديد حدود السرعة في المنعطفات القادمة</translation>
    </message>
    <message>
        <source>OpenStreetMap Database Update</source>
        <translation>تحديث قاعدة بيانات OpenStreetMap</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database Update"
Your device will reboot and perform a database update based on the region you have selected.
Reboot now?</source>
        <translation>"تحديث قاعدة بيانات OpenStreetMap"
سيُعاد تشغيل جهازك ويحدّث قاعدة البيانات حسب المنطقة التي اخترتها.
هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>OpenStreetMap Database</source>
        <translation>قاعدة بيانات OpenStreetMap</translation>
    </message>
    <message>
        <source>SELECT</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Select your location</source>
        <translation>اختر موقعك</translation>
    </message>
    <message>
        <source>"OpenStreetMap Database"
Restart your device to start downloading the selected database. Quarvex will only start downloading the database on reboot.
Reboot now?</source>
        <translation>"قاعدة بيانات OpenStreetMap"
أعد تشغيل جهازك لبدء تنزيل قاعدة البيانات المختارة. لا يبدأ Quarvex تنزيل قاعدة البيانات إلا عند إعادة التشغيل.
هل تريد إعادة التشغيل الآن؟</translation>
    </message>
</context>
<context>
    <name>QXUIPanel</name>
    <message>
        <source>Display Mode</source>
        <translation>وضع العرض</translation>
    </message>
    <message>
        <source>0 = Default
1 = Screen Off While Driving</source>
        <translation>0 = افتراضي
1 = إطفاء الشاشة أثناء القيادة</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Screen Brightness</source>
        <translation>سطوع الشاشة</translation>
    </message>
    <message>
        <source>Adjust your screen brightness.</source>
        <translation>اضبط سطوع الشاشة.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>Quiet Drive</source>
        <translation>قيادة هادئة</translation>
    </message>
    <message>
        <source>Display alert and play important warning sound.</source>
        <translation>عرض التنبيهات وتشغيل أصوات التحذير المهمة فقط.</translation>
    </message>
    <message>
        <source>Display Speed</source>
        <translation>عرض السرعة</translation>
    </message>
    <message>
        <source>Enable this to display your current speed.</source>
        <translation>فعّل هذا الخيار لعرض سرعتك الحالية.</translation>
    </message>
    <message>
        <source>Display Driver Monitor Indicator</source>
        <translation>عرض مؤشر مراقبة السائق</translation>
    </message>
    <message>
        <source>Enable this to display the icon.</source>
        <translation>فعّل هذا الخيار لعرض الأيقونة.</translation>
    </message>
    <message>
        <source>Display Side Info</source>
        <translation>عرض المعلومات الجانبية</translation>
    </message>
    <message>
        <source>Enable this to display steering angle / lead car distance / engine RPM.</source>
        <translation>فعّل هذا الخيار لعرض زاوية التوجيه / المسافة من السيارة الأمامية / دورات المحرك.</translation>
    </message>
    <message>
        <source>Display Top Info</source>
        <translation>عرض المعلومات العلوية</translation>
    </message>
    <message>
        <source>Enable this to display time / system temp / battery level.</source>
        <translation>فعّل هذا الخيار لعرض الوقت / حرارة النظام / مستوى البطارية.</translation>
    </message>
    <message>
        <source>Display Lead Speed/Distance</source>
        <translation>عرض سرعة/مسافة السيارة الأمامية</translation>
    </message>
    <message>
        <source>Display detected lead objects' speed and distance.</source>
        <translation>عرض سرعة ومسافة الأجسام الأمامية المكتشفة.</translation>
    </message>
    <message>
        <source>Rainbow Path</source>
        <translation>مسار بألوان قوس قزح</translation>
    </message>
    <message>
        <source>for all the tesla fanboy's.</source>
        <translation>لكل محبي Tesla.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>مستوى الصوت</translation>
    </message>
    <message>
        <source>LAUNCH</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>التاريخ/الوقت</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>BACK</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Toggles</source>
        <translation>الميزات</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>البرمجيات</translation>
    </message>
    <message>
        <source>QX - General</source>
        <translation>QX - عام</translation>
    </message>
    <message>
        <source>QX - Controls</source>
        <translation>QX - التحكم</translation>
    </message>
    <message>
        <source>QX - UI</source>
        <translation>QX - الواجهة</translation>
    </message>
    <message>
        <source>QX - Cars</source>
        <translation>QX - السيارات</translation>
    </message>
    <message>
        <source>QX - Maps</source>
        <translation>QX - الخرائط</translation>
    </message>
</context>
<context>
    <name>SetupWidget</name>
    <message>
        <source>Finish Setup</source>
        <translation>إنهاء الإعداد</translation>
    </message>
    <message>
        <source>Pair your device with nuvro connect (%1) and claim your nuvro kelvo offer.</source>
        <translation>أقرِن جهازك بـ nuvro connect (%1) واحصل على عرض nuvro kelvo.</translation>
    </message>
    <message>
        <source>Pair device</source>
        <translation>إقران الجهاز</translation>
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
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>الحرارة</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>VEHICLE</source>
        <translation>المركبة</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>لا يوجد</translation>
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
        <translation>بحث</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 م</translation>
    </message>
</context>
<context>
    <name>SoftwarePanel</name>
    <message>
        <source>Updates are only downloaded while the car is off.</source>
        <translation>لا تُنزَّل التحديثات إلا والسيارة مطفأة.</translation>
    </message>
    <message>
        <source>Current Version</source>
        <translation>الإصدار الحالي</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>تحقّق</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>تثبيت التحديث</translation>
    </message>
    <message>
        <source>INSTALL</source>
        <translation>تثبيت</translation>
    </message>
    <message>
        <source>Uninstall %1</source>
        <translation>إلغاء تثبيت %1</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Are you sure you want to uninstall?</source>
        <translation>هل تريد بالتأكيد إلغاء التثبيت؟</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>إلغاء التثبيت</translation>
    </message>
    <message>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
</context>
<context>
    <name>SshControl</name>
    <message>
        <source>SSH Keys</source>
        <translation>مفاتيح SSH</translation>
    </message>
    <message>
        <source>Warning: This grants SSH access to all public keys in your GitHub settings. Never enter a GitHub username other than your own. A nuvro employee will NEVER ask you to add their GitHub username.</source>
        <translation>تحذير: يمنح هذا وصول SSH لكل المفاتيح العامة في إعدادات GitHub الخاصة بك. لا تُدخل أبدًا اسم مستخدم GitHub غير اسمك. لن يطلب منك أي موظف في nuvro أبدًا إضافة اسم مستخدم GitHub الخاص به.</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Enter your GitHub username</source>
        <translation>أدخل اسم مستخدم GitHub الخاص بك</translation>
    </message>
    <message>
        <source>LOADING</source>
        <translation>جارٍ التحميل</translation>
    </message>
    <message>
        <source>REMOVE</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Could not save the keys of '%1'</source>
        <translation>تعذّر حفظ مفاتيح '%1'</translation>
    </message>
    <message>
        <source>Could not reach GitHub to get the keys of '%1'</source>
        <translation>تعذّر الوصول إلى GitHub لجلب مفاتيح '%1'</translation>
    </message>
    <message>
        <source>Username '%1' doesn't exist on GitHub</source>
        <translation>اسم المستخدم '%1' غير موجود على GitHub</translation>
    </message>
    <message>
        <source>Username '%1' has no keys on GitHub</source>
        <translation>اسم المستخدم '%1' ليس له مفاتيح على GitHub</translation>
    </message>
    <message>
        <source>Request timed out</source>
        <translation>انتهت مهلة الطلب</translation>
    </message>
</context>
<context>
    <name>SshToggle</name>
    <message>
        <source>Enable SSH</source>
        <translation>تفعيل SSH</translation>
    </message>
</context>
<context>
    <name>TermsPage</name>
    <message>
        <source>Scroll to accept</source>
        <translation>مرّر للموافقة</translation>
    </message>
    <message>
        <source>Terms &amp; Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>Agree</source>
        <translation>موافقة</translation>
    </message>
</context>
<context>
    <name>TevoNetworkPanel</name>
    <message>
        <source>Wi-Fi Settings</source>
        <translation>إعدادات Wi-Fi</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Tethering Settings</source>
        <translation>إعدادات الربط</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>عنوان IP</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>غير متاح على هذا الحاسوب</translation>
    </message>
</context>
<context>
    <name>TogglesPanel</name>
    <message>
        <source>Enable lanvik</source>
        <translation>تفعيل lanvik</translation>
    </message>
    <message>
        <source>Use the lanvik system for adaptive cruise control and lane keep driver assistance. Your attention is required at all times to use this feature. Changing this setting takes effect when the car is powered off.</source>
        <translation>استخدام نظام lanvik لمثبت السرعة التكيفي والمساعدة في البقاء ضمن المسار. يتطلب استخدام هذه الميزة انتباهك في كل الأوقات. يسري تغيير هذا الإعداد عند إطفاء السيارة.</translation>
    </message>
    <message>
        <source>Experimental Mode</source>
        <translation>الوضع التجريبي</translation>
    </message>
    <message>
        <source>Experimental lanvik Longitudinal Control</source>
        <translation>التحكم الطولي التجريبي من lanvik</translation>
    </message>
    <message>
        <source>WARNING: lanvik longitudinal control is experimental for this car and will disable Automatic Emergency Braking (AEB).</source>
        <translation>تحذير: التحكم الطولي من lanvik تجريبي في هذه السيارة وسيعطّل الكبح التلقائي في حالات الطوارئ (AEB).</translation>
    </message>
    <message>
        <source>On this car, lanvik defaults to the car's built-in ACC instead of lanvik's longitudinal control. Enable this to switch to lanvik longitudinal control. Enabling Experimental mode is recommended when using experimental lanvik longitudinal control.</source>
        <translation>في هذه السيارة، يستخدم lanvik افتراضيًا نظام ACC المدمج في السيارة بدلًا من التحكم الطولي من lanvik. فعّل هذا الخيار للتبديل إلى التحكم الطولي من lanvik. يُنصح بتفعيل الوضع التجريبي عند استخدام التحكم الطولي التجريبي من lanvik.</translation>
    </message>
    <message>
        <source>Enable Lane Departure Warnings</source>
        <translation>تفعيل تحذيرات مغادرة المسار</translation>
    </message>
    <message>
        <source>Receive alerts to steer back into the lane when your vehicle drifts over a detected lane line without a turn signal activated while driving over 31 mph (50 km/h).</source>
        <translation>تلقَّ تنبيهات للعودة إلى المسار عندما تنحرف مركبتك فوق خط مسار مكتشف دون تشغيل إشارة الانعطاف أثناء القيادة بسرعة تزيد على 50 كم/س (31 ميل/س).</translation>
    </message>
    <message>
        <source>Enable Right-Hand Drive</source>
        <translation>تفعيل القيادة من اليمين</translation>
    </message>
    <message>
        <source>Allow lanvik to obey left-hand traffic conventions and perform driver monitoring on right driver seat.</source>
        <translation>السماح لـ lanvik باتباع قواعد السير على اليسار ومراقبة السائق في مقعد القيادة الأيمن.</translation>
    </message>
    <message>
        <source>Use Metric System</source>
        <translation>استخدام النظام المتري</translation>
    </message>
    <message>
        <source>Display speed in km/h instead of mph.</source>
        <translation>عرض السرعة بالكيلومتر/الساعة بدلًا من الميل/الساعة.</translation>
    </message>
    <message>
        <source>Record and Upload Driver Camera</source>
        <translation>تسجيل كاميرا السائق ورفعها</translation>
    </message>
    <message>
        <source>Upload data from the driver facing camera and help improve the driver monitoring algorithm.</source>
        <translation>رفع بيانات كاميرا السائق للمساعدة في تحسين خوارزمية مراقبة السائق.</translation>
    </message>
    <message>
        <source>Disengage on Accelerator Pedal</source>
        <translation>إلغاء التفعيل بدواسة الوقود</translation>
    </message>
    <message>
        <source>When enabled, pressing the accelerator pedal will disengage lanvik.</source>
        <translation>عند تفعيل هذا الخيار، يؤدي الضغط على دواسة الوقود إلى إلغاء تفعيل lanvik.</translation>
    </message>
    <message>
        <source>lanvik defaults to driving in &lt;b&gt;chill mode&lt;/b&gt;. Experimental mode enables &lt;b&gt;alpha-level features&lt;/b&gt; that aren't ready for chill mode. Experimental features are listed below:</source>
        <translation>يقود lanvik افتراضيًا في &lt;b&gt;الوضع الهادئ&lt;/b&gt;. يفعّل الوضع التجريبي &lt;b&gt;ميزات في مرحلة ألفا&lt;/b&gt; ليست جاهزة للوضع الهادئ. الميزات التجريبية مذكورة أدناه:</translation>
    </message>
    <message>
        <source>🌮 End-to-End Longitudinal Control 🌮</source>
        <translation>🌮 التحكم الطولي الشامل (End-to-End) 🌮</translation>
    </message>
    <message>
        <source>Let the driving model control the gas and brakes. lanvik will drive as it thinks a human would, including stopping for red lights and stop signs. Since the driving model decides the speed to drive, the set speed will only act as an upper bound. This is an alpha quality feature; mistakes should be expected.</source>
        <translation>دع نموذج القيادة يتحكم في الوقود والمكابح. سيقود lanvik كما يعتقد أن الإنسان يقود، بما في ذلك التوقف عند الإشارات الحمراء ولافتات التوقف. بما أن نموذج القيادة يقرر سرعة القيادة، فإن السرعة المضبوطة تعمل حدًا أعلى فقط. هذه ميزة في مرحلة ألفا، فتوقّع حدوث أخطاء.</translation>
    </message>
    <message>
        <source>New Driving Visualization</source>
        <translation>عرض القيادة الجديد</translation>
    </message>
    <message>
        <source>The driving visualization will transition to the road-facing wide-angle camera at low speeds to better show some turns. The Experimental mode logo will also be shown in the top right corner.</source>
        <translation>سينتقل عرض القيادة إلى الكاميرا الأمامية واسعة الزاوية عند السرعات المنخفضة لإظهار بعض المنعطفات بشكل أفضل. وسيظهر أيضًا شعار الوضع التجريبي في الزاوية العلوية اليمنى.</translation>
    </message>
    <message>
        <source>Experimental mode is currently unavailable on this car since the car's stock ACC is used for longitudinal control.</source>
        <translation>الوضع التجريبي غير متاح حاليًا في هذه السيارة لأنها تستخدم نظام ACC الأصلي للتحكم الطولي.</translation>
    </message>
    <message>
        <source>Enable experimental longitudinal control to allow Experimental mode.</source>
        <translation>فعّل التحكم الطولي التجريبي للسماح بالوضع التجريبي.</translation>
    </message>
    <message>
        <source>An experimental version of lanvik longitudinal control can be tested, along with Experimental mode, on non-release branches.</source>
        <translation>يمكن تجربة نسخة تجريبية من التحكم الطولي من lanvik، مع الوضع التجريبي، على الفروع غير المخصّصة للإصدار.</translation>
    </message>
    <message>
        <source>lanvik longitudinal control may come in a future update.</source>
        <translation>قد يأتي التحكم الطولي من lanvik في تحديث قادم.</translation>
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
        <translation>الانضمام إلى الشبكات متوقف على هذا الحاسوب</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Not available on this machine</source>
        <translation>غير متاح على هذا الحاسوب</translation>
    </message>
    <message>
        <source>No Wi-Fi networks found</source>
        <translation>لم يتم العثور على شبكات Wi-Fi</translation>
    </message>
    <message>
        <source>Not supported</source>
        <translation>غير مدعوم</translation>
    </message>
    <message>
        <source>Joining a network changes this machine's own connection, so it is turned off. Start the interface with LANVIK_WIFI_JOIN=1 to allow it.</source>
        <translation>يغيّر الانضمام إلى شبكة اتصالَ هذا الحاسوب نفسه، لذا فهو متوقف. شغّل الواجهة مع LANVIK_WIFI_JOIN=1 للسماح به.</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>for "%1"</source>
        <translation>للشبكة "%1"</translation>
    </message>
    <message>
        <source>This machine does not permit joining "%1".</source>
        <translation>لا يسمح هذا الحاسوب بالانضمام إلى "%1".</translation>
    </message>
    <message>
        <source>Could not join "%1": wrong password.</source>
        <translation>تعذّر الانضمام إلى "%1": كلمة المرور خاطئة.</translation>
    </message>
    <message>
        <source>NetworkManager did not answer. Try again.</source>
        <translation>لم يستجب NetworkManager. حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not join "%1".</source>
        <translation>تعذّر الانضمام إلى "%1".</translation>
    </message>
</context>
</TS>