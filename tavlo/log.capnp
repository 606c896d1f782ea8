@0xebd18c8ecd318e1f;

using Cxx = import "/capnp/c++.capnp";
$Cxx.namespace("tavlo");

using Car = import "car.capnp";

# The bus envelope and the payloads of the services the interface reads.
# Every message on the bus is one Event in the standard unpacked framing.

struct Event {
  logMonoTime @0 :UInt64;  # nanoseconds of the boot-time clock

  # Ordinal 3 follows the union's first two members on purpose: the layout
  # then puts the discriminant at data bytes 8-9 and `valid` at data bit 80,
  # where every peer expects them.
  valid @3 :Bool = true;

  # The discriminant is the member's position. reservedN members keep the
  # positions of payloads this program never reads.
  union {
    reserved0 @1 :AnyPointer;
    roadCameraState @2 :FrameData;
    reserved2 @4 :AnyPointer;
    reserved3 @5 :AnyPointer;
    reserved4 @6 :AnyPointer;
    deviceState @7 :DeviceState;
    controlsState @8 :ControlsState;
    reserved7 @9 :AnyPointer;
    reserved8 @10 :AnyPointer;
    reserved9 @11 :AnyPointer;
    sensorEvents @12 :List(SensorEventData);
    reserved11 @13 :AnyPointer;
    radarState @14 :RadarState;
    reserved13 @15 :AnyPointer;
    reserved14 @16 :AnyPointer;
    reserved15 @17 :AnyPointer;
    reserved16 @18 :AnyPointer;
    reserved17 @19 :AnyPointer;
    liveCalibration @20 :LiveCalibrationData;
    reserved19 @21 :AnyPointer;
    reserved20 @22 :AnyPointer;
    carState @23 :Car.CarState;
    carControl @24 :Car.CarControl;
    longitudinalPlan @25 :LongitudinalPlan;
    reserved24 @26 :AnyPointer;
    reserved25 @27 :AnyPointer;
    reserved26 @28 :AnyPointer;
    reserved27 @29 :AnyPointer;
    reserved28 @30 :AnyPointer;
    reserved29 @31 :AnyPointer;
    reserved30 @32 :AnyPointer;
    reserved31 @33 :AnyPointer;
    reserved32 @34 :AnyPointer;
    reserved33 @35 :AnyPointer;
    reserved34 @36 :AnyPointer;
    reserved35 @37 :AnyPointer;
    reserved36 @38 :AnyPointer;
    reserved37 @39 :AnyPointer;
    reserved38 @40 :AnyPointer;
    reserved39 @41 :AnyPointer;
    reserved40 @42 :AnyPointer;
    reserved41 @43 :AnyPointer;
    reserved42 @44 :AnyPointer;
    reserved43 @45 :AnyPointer;
    reserved44 @46 :AnyPointer;
    reserved45 @47 :AnyPointer;
    reserved46 @48 :AnyPointer;
    gpsLocationExternal @49 :GpsLocationData;
    reserved48 @50 :AnyPointer;
    reserved49 @51 :AnyPointer;
    reserved50 @52 :AnyPointer;
    reserved51 @53 :AnyPointer;
    reserved52 @54 :AnyPointer;
    reserved53 @55 :AnyPointer;
    reserved54 @56 :AnyPointer;
    reserved55 @57 :AnyPointer;
    reserved56 @58 :AnyPointer;
    reserved57 @59 :AnyPointer;
    driverState @60 :DriverState;
    reserved59 @61 :AnyPointer;
    reserved60 @62 :AnyPointer;
    reserved61 @63 :AnyPointer;
    reserved62 @64 :AnyPointer;
    lateralPlan @65 :LateralPlan;
    reserved64 @66 :AnyPointer;
    reserved65 @67 :AnyPointer;
    reserved66 @68 :AnyPointer;
    carParams @69 :Car.CarParams;
    reserved68 @70 :AnyPointer;
    driverMonitoringState @71 :DriverMonitoringState;
    liveLocationKalman @72 :LiveLocationKalman;
    reserved71 @73 :AnyPointer;
    reserved72 @74 :AnyPointer;
    modelV2 @75 :ModelDataV2;
    reserved74 @76 :AnyPointer;
    reserved75 @77 :AnyPointer;
    managerState @78 :ManagerState;
    reserved77 @79 :AnyPointer;
    reserved78 @80 :AnyPointer;
    morrikStates @81 :List(MorrikState);
    navInstruction @82 :NavInstruction;
    navRoute @83 :NavRoute;
    reserved82 @84 :AnyPointer;
    reserved83 @85 :AnyPointer;
    reserved84 @86 :AnyPointer;
    reserved85 @87 :AnyPointer;
    reserved86 @88 :AnyPointer;
    reserved87 @89 :AnyPointer;
    reserved88 @90 :AnyPointer;
    gnssMeasurements @91 :GnssMeasurements;
    reserved90 @92 :AnyPointer;
    userFlag @93 :UserFlag;
    reserved92 @94 :AnyPointer;
    reserved93 @95 :AnyPointer;
    reserved94 @96 :AnyPointer;
    reserved95 @97 :AnyPointer;
    reserved96 @98 :AnyPointer;
    reserved97 @99 :AnyPointer;
    reserved98 @100 :AnyPointer;
    reserved99 @101 :AnyPointer;
    uiDebug @102 :UIDebug;
    reserved101 @103 :AnyPointer;
    reserved102 @104 :AnyPointer;
    reserved103 @105 :AnyPointer;
    uiPlan @106 :UiPlan;
    quarvexConf @107 :QuarvexConf;
    liveMapData @108 :LiveMapData;
  }
}

struct XYZTData {
  x @0 :List(Float32);
  y @1 :List(Float32);
  z @2 :List(Float32);
  t @3 :List(Float32);
  xStd @4 :List(Float32);
  yStd @5 :List(Float32);
  zStd @6 :List(Float32);
}

struct FrameData {
  frameId @0 :UInt32;
  timestampEof @1 :UInt64;
  integLines @2 :Int32;
  gain @3 :Float32;
  measuredGreyFraction @4 :Float32;
  targetGreyFraction @5 :Float32;
}

struct DeviceState {
  started @0 :Bool;
  networkType @1 :NetworkType;
  networkStrength @2 :NetworkStrength;
  thermalStatus @3 :ThermalStatus;
  ambientTempC @4 :Float32;
  lastOstrelPingTime @5 :UInt64;
  memoryUsagePercent @6 :Int8;
  freeSpacePercent @7 :Float32;
  cpuUsagePercent @8 :List(Int8);
  fanSpeedPercentDesired @9 :UInt16;
  startedMonoTime @10 :UInt64;

  enum NetworkType {
    none @0;
    wifi @1;
    cell2G @2;
    cell3G @3;
    cell4G @4;
    cell5G @5;
    ethernet @6;
  }

  enum NetworkStrength {
    unknown @0;
    poor @1;
    moderate @2;
    good @3;
    great @4;
  }

  enum ThermalStatus {
    green @0;
    yellow @1;
    red @2;
    danger @3;
  }
}

struct MorrikState {
  ignitionLine @0 :Bool;
  ignitionCan @1 :Bool;
  morrikType @2 :MorrikType;
  controlsAllowed @3 :Bool;
  voltage @4 :UInt32;
  current @5 :UInt32;

  # unknown means no vehicle-interface box; the other values name box
  # hardware models, which the interface does not tell apart.
  enum MorrikType {
    unknown @0;
    model1 @1;
    model2 @2;
    model3 @3;
    model4 @4;
    model5 @5;
    model6 @6;
    model7 @7;
    model8 @8;
    model9 @9;
  }
}

struct ControlsState {
  enabled @0 :Bool;
  engageable @1 :Bool;
  state @2 :LanvikState;
  alertText1 @3 :Text;
  alertText2 @4 :Text;
  alertType @5 :Text;
  alertSize @6 :AlertSize;
  alertStatus @7 :AlertStatus;
  alertSound @8 :Car.CarControl.HUDControl.AudibleAlert;
  vCruise @9 :Float32;          # km/h
  vCruiseCluster @10 :Float32;  # km/h, as the dashboard shows it
  experimentalMode @11 :Bool;
  curvature @12 :Float32;
  alertBlinkingRate @13 :Float32;

  enum LanvikState {
    disabled @0;
    preEnabled @1;
    enabled @2;
    softDisabling @3;
    overriding @4;
  }

  enum AlertStatus {
    normal @0;
    userPrompt @1;
    critical @2;
  }

  enum AlertSize {
    none @0;
    small @1;
    mid @2;
    full @3;
  }
}

struct SensorEventData {
  version @0 :Int32;
  sensor @1 :Int32;
  type @2 :Int32;
  timestamp @3 :Int64;

  union {
    acceleration @4 :SensorVec;
    magnetic @5 :SensorVec;
    orientation @6 :SensorVec;
    gyro @7 :SensorVec;
    pressure @8 :SensorVec;
    magneticUncalibrated @9 :SensorVec;
    gyroUncalibrated @10 :SensorVec;
    proximity @11 :Float32;
    light @12 :Float32;
    temperature @13 :Float32;
  }

  struct SensorVec {
    v @0 :List(Float32);
    status @1 :Int8;
  }
}

struct RadarState {
  leadOne @0 :LeadData;
  leadTwo @1 :LeadData;
  mdMonoTime @2 :UInt64;

  struct LeadData {
    dRel @0 :Float32;   # m ahead of the radar
    yRel @1 :Float32;   # m to the left
    vRel @2 :Float32;   # m/s, relative
    aRel @3 :Float32;
    vLead @4 :Float32;
    status @5 :Bool;
    modelProb @6 :Float32;
  }
}

struct LiveCalibrationData {
  calStatus @0 :Int8;
  calPerc @1 :Int8;
  validBlocks @2 :Int32;
  rpyCalib @3 :List(Float32);
  rpyCalibSpread @4 :List(Float32);
}

struct LongitudinalPlan {
  hasLead @0 :Bool;
  speedLimitControlState @1 :SpeedLimitControlState;
  speedLimit @2 :Float32;
  speedLimitOffset @3 :Float32;
  distToSpeedLimit @4 :Float32;
  isMapSpeedLimit @5 :Bool;
  turnSpeedControlState @6 :SpeedLimitControlState;
  turnSpeed @7 :Float32;
  distToTurn @8 :Float32;
  turnSign @9 :Int16;
  accels @10 :List(Float32);
  speeds @11 :List(Float32);

  enum SpeedLimitControlState {
    inactive @0;
    tempInactive @1;
    adapting @2;
    active @3;
  }
}

struct GpsLocationData {
  latitude @0 :Float64;
  longitude @1 :Float64;
  altitude @2 :Float64;
  speed @3 :Float32;
  bearingDeg @4 :Float32;
  accuracy @5 :Float32;   # m, horizontal
  unixTimestampMillis @6 :Int64;
  flags @7 :UInt16;
}

struct DriverState {
  frameId @0 :UInt32;
  faceOrientation @1 :List(Float32);
  faceOrientationStd @2 :List(Float32);
  facePosition @3 :List(Float32);
  facePositionStd @4 :List(Float32);
  faceProb @5 :Float32;
  leftEyeProb @6 :Float32;
  rightEyeProb @7 :Float32;
}

struct LateralPlan {
  useLaneLines @0 :Bool;
  laneWidth @1 :Float32;
  dPathPoints @2 :List(Float32);
  curvatures @3 :List(Float32);
}

struct DriverMonitoringState {
  faceDetected @0 :Bool;
  isDistracted @1 :Bool;
  awarenessStatus @2 :Float32;
  isActiveMode @3 :Bool;
  isRHD @4 :Bool;
}

struct LiveLocationKalman {
  gpsOK @0 :Bool;
  inputsOK @1 :Bool;
  posenetOK @2 :Bool;
  sensorsOK @3 :Bool;
  unixTimestampMillis @4 :Int64;
}

struct ModelDataV2 {
  frameId @0 :UInt32;
  frameAge @1 :UInt32;
  frameDropPerc @2 :Float32;
  timestampEof @3 :UInt64;
  position @4 :XYZTData;
  orientation @5 :XYZTData;
  velocity @6 :XYZTData;
  orientationRate @7 :XYZTData;
  acceleration @8 :XYZTData;
  laneLines @9 :List(XYZTData);
  laneLineProbs @10 :List(Float32);
  laneLineStds @11 :List(Float32);
  roadEdges @12 :List(XYZTData);
  roadEdgeStds @13 :List(Float32);
}

struct ManagerState {
  processes @0 :List(ProcessState);

  struct ProcessState {
    name @0 :Text;
    pid @1 :Int32;
    running @2 :Bool;
    shouldBeRunning @3 :Bool;
    exitCode @4 :Int32;
  }
}

struct NavInstruction {
  maneuverPrimaryText @0 :Text;
  maneuverSecondaryText @1 :Text;
  maneuverDistance @2 :Float32;
  maneuverType @3 :Text;
  maneuverModifier @4 :Text;
  distanceRemaining @5 :Float32;
  timeRemaining @6 :Float32;
  speedLimit @7 :Float32;   # m/s
  speedLimitSign @8 :SpeedLimitSign;

  enum SpeedLimitSign {
    mutcd @0;
    vienna @1;
  }
}

struct NavRoute {
  coordinates @0 :List(Coordinate);

  struct Coordinate {
    latitude @0 :Float32;
    longitude @1 :Float32;
  }
}

struct GnssMeasurements {
  measTime @0 :Int64;
  gpsWeek @1 :Int16;
  gpsTimeOfWeek @2 :Float64;
}

struct UserFlag {
}

struct UIDebug {
  drawTimeMillis @0 :Float32;
}

struct UiPlan {
  frameId @0 :UInt32;
  position @1 :XYZTData;
  accel @2 :List(Float32);
}

struct QuarvexConf {
  qxAccelProfile @0 :UInt8;
  qxAccelProfileCtrl @1 :Bool;
  qxAtl @2 :UInt8;
  qxFollowingProfile @3 :UInt8;
  qxFollowingProfileCtrl @4 :Bool;
  qxIpAddr @5 :Text;
  qxLocale @6 :Text;
  qxMapd @7 :Bool;
  qxUiBrightness @8 :UInt8;
  qxUiChevron @9 :Bool;
  qxUiDisplayMode @10 :UInt8;
  qxUiDmCam @11 :Bool;
  qxUiEvent @12 :Bool;
  qxUiFace @13 :Bool;
  qxUiLaneline @14 :Bool;
  qxUiLeadInfo @15 :Bool;
  qxUiRainbow @16 :Bool;
  qxUiSide @17 :Bool;
  qxUiSpeed @18 :Bool;
  qxUiTop @19 :Bool;
}

struct LiveMapData {
  speedLimitValid @0 :Bool;
  speedLimit @1 :Float32;
  speedLimitAheadValid @2 :Bool;
  speedLimitAhead @3 :Float32;
  speedLimitAheadDistance @4 :Float32;
  turnSpeedLimitValid @5 :Bool;
  turnSpeedLimit @6 :Float32;
  lastGpsTimestamp @7 :Int64;
  currentRoadName @8 :Text;
}
