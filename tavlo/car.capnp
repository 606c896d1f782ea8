@0xd8be050edb39da93;

using Cxx = import "/capnp/c++.capnp";
$Cxx.namespace("tavlo");

# Vehicle-side messages: what the car reports, what controls asks of it,
# and the car's fixed parameters.

struct CarState {
  vEgo @0 :Float32;               # m/s
  vEgoCluster @1 :Float32;        # m/s, as the dashboard shows it
  aEgo @2 :Float32;
  steeringAngleDeg @3 :Float32;
  steeringPressed @4 :Bool;
  gearShifter @5 :GearShifter;
  leftBlinker @6 :Bool;
  rightBlinker @7 :Bool;
  leftBlindspot @8 :Bool;
  rightBlindspot @9 :Bool;
  brakeLightsDEPRECATED @10 :Bool;
  engineRPM @11 :Float32;
  charging @12 :Bool;
  fuelGauge @13 :Float32;         # 0..1
  standstill @14 :Bool;
  brakePressed @15 :Bool;
  gasPressed @16 :Bool;
  cruiseState @17 :CruiseState;

  struct CruiseState {
    enabled @0 :Bool;
    available @1 :Bool;
    speed @2 :Float32;
  }

  enum GearShifter {
    unknown @0;
    park @1;
    drive @2;
    neutral @3;
    reverse @4;
    sport @5;
    low @6;
    brake @7;
    eco @8;
    manumatic @9;
  }
}

struct CarControl {
  enabled @0 :Bool;
  latActive @1 :Bool;
  longActive @2 :Bool;
  actuators @3 :Actuators;
  actuatorsOutput @4 :Actuators;
  hudControl @5 :HUDControl;
  latController @6 :Text;

  struct Actuators {
    accel @0 :Float32;            # m/s^2
    steer @1 :Float32;
    steeringAngleDeg @2 :Float32;
    curvature @3 :Float32;
  }

  struct HUDControl {
    speedVisible @0 :Bool;
    setSpeed @1 :Float32;
    lanesVisible @2 :Bool;
    leadVisible @3 :Bool;
    audibleAlert @4 :AudibleAlert;

    enum AudibleAlert {
      none @0;
      engage @1;
      disengage @2;
      refuse @3;
      warningSoft @4;
      warningImmediate @5;
      prompt @6;
      promptRepeat @7;
      promptDistracted @8;
    }
  }
}

struct CarParams {
  carName @0 :Text;
  carFingerprint @1 :Text;
  notCar @2 :Bool;
  lanvikLongitudinalControl @3 :Bool;
  experimentalLongitudinalAvailable @4 :Bool;
  minEnableSpeed @5 :Float32;
  minSteerSpeed @6 :Float32;
  pcmCruise @7 :Bool;
}
