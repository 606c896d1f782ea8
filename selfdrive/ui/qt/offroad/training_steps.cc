/*
 * Holds the training guide's data: two lists of tap regions, one per panel width, and one table of
 * lesson texts. All are indexed by step number, so inserting, removing or moving a step means
 * making the same change in all three. The region lists have 20 entries for 19 pictures, because
 * the last picture offers both finish and restart. Each table is built on the first call of its
 * function and handed out by reference, so callers share one constant copy.
 */
#include "selfdrive/ui/qt/offroad/training_steps.h"

// Each QRect is x, y, width, height in pixels. Step 0 therefore spans x 112 to 731 (112 + 619) and
// y 804 to 970 (804 + 166). The regions fit a panel of 1920 by 1080: step 12 ends exactly in its
// lower right corner, at 1237 + 683 = 1920 and 63 + 1017 = 1080. The order is the step number, and
// the trailing comments are the only labels, so they have to move with their entries.
const std::vector<QRect> &trainingRectsStandard() {
  // clang-format off
  static const std::vector<QRect> rects = {
      QRect(112, 804, 619, 166),  // step 0
      CONTINUE_STANDARD,  // step 1
      CONTINUE_STANDARD,  // step 2
      QRect(1476, 565, 253, 308),  // step 3
      QRect(1501, 529, 184, 108),  // step 4
      CONTINUE_STANDARD,  // step 5
      QRect(1613, 665, 178, 153),  // step 6
      QRect(1220, 0, 420, 730),  // step 7
      QRect(1335, 499, 440, 147),  // step 8
      QRect(112, 820, 996, 148),  // step 9
      QRect(1412, 199, 316, 333),  // step 10
      CONTINUE_STANDARD,  // step 11
      QRect(1237, 63, 683, 1017),  // step 12
      CONTINUE_STANDARD,  // step 13
      QRect(1455, 110, 313, 860),  // step 14
      QRect(1253, 519, 383, 228),  // step 15
      CONTINUE_STANDARD,  // step 16
      CONTINUE_STANDARD,  // step 17
      QRect(630, 804, 626, 164),  // finish
      QRect(108, 804, 426, 164),  // restart
  };
  // clang-format on
  return rects;
}

// The same steps in the same order for a panel 2160 pixels wide; step 12 again ends at the right
// edge, at 1364 + 796 = 2160. Finish and restart have the same place as in the standard list. Step
// 9 covers both answers of the recording question: it ends at 112 + 1126 = 1238, which is also the
// right edge of TRAINING_RECORD_YES (707 + 531).
const std::vector<QRect> &trainingRectsWide() {
  // clang-format off
  static const std::vector<QRect> rects = {
      QRect(112, 804, 618, 164),  // step 0
      CONTINUE_WIDE,  // step 1
      CONTINUE_WIDE,  // step 2
      QRect(1641, 558, 210, 313),  // step 3
      QRect(1662, 528, 184, 108),  // step 4
      CONTINUE_WIDE,  // step 5
      QRect(1814, 621, 211, 170),  // step 6
      QRect(1350, 0, 497, 755),  // step 7
      QRect(1553, 516, 406, 112),  // step 8
      QRect(112, 804, 1126, 164),  // step 9
      QRect(1598, 199, 316, 333),  // step 10
      CONTINUE_WIDE,  // step 11
      QRect(1364, 90, 796, 990),  // step 12
      CONTINUE_WIDE,  // step 13
      QRect(1593, 114, 318, 853),  // step 14
      QRect(1379, 511, 391, 243),  // step 15
      CONTINUE_WIDE,  // step 16
      CONTINUE_WIDE,  // step 17
      QRect(630, 804, 626, 164),  // finish
      QRect(108, 804, 426, 164),  // restart
  };
  // clang-format on
  return rects;
}

// A nullptr target has to agree with the region lists: steps 1, 2, 5, 11, 13, 16 and 17 have no
// label here and use the continue strip in both lists. Giving one of them a label also means
// giving it a region of its own. A "|" separates two labels, as in steps 9 and 18.
// "Restart|Finish" follows the screen from left to right (x 108, then 630), while the region lists
// hold finish before restart. The array size is fixed, so an extra lesson fails to compile, but a
// missing one would silently leave null texts at the end.
const TrainingContent &trainingContent(int step) {
  // One lesson per picture. Written for the driver, not for the developer:
  // what the system does, what it leaves to them, and what to touch.
  static const TrainingContent steps[TRAINING_PICTURES] = {
      {"Driving with assistance",
       "This short guide shows how the system helps you drive and what stays your job. Take a few minutes "
       "for it before your first drive.",
       "Begin training"},
      {"You are the driver",
       "The system steers, keeps a distance and holds a speed, but it can make mistakes at any moment. "
       "Keep your eyes on the road and be ready to take over.",
       nullptr},
      {"A clear view ahead",
       "The device sees the road through the windscreen. Keep the glass in front of it clean and nothing "
       "on the dashboard in its view.",
       nullptr},
      {"Engaging",
       "On a road the system can handle, set the cruise control to engage. The border of the screen turns "
       "green while the system assists.",
       "SET"},
      {"The set speed",
       "The speed the system will not exceed is shown at the top. Change it with the cruise control buttons "
       "like any cruise control.",
       "Set speed"},
      {"The path ahead",
       "The band in front of the car shows where the system intends to steer. If it looks wrong, steer "
       "yourself: your input always wins.",
       nullptr},
      {"Disengaging", "Pressing the brake pedal disengages at once. The border turns grey and the car is yours again.",
       "Brake"},
      {"The car ahead",
       "A marker shows the vehicle the system follows. It keeps a distance that grows with speed and "
       "brakes when that car slows.",
       "Lead car"},
      {"Alerts",
       "Messages appear at the bottom of the screen. Red ones mean: take over now. Read them when it is "
       "safe to.",
       "Take over"},
      {"Driver camera",
       "A camera watches that you pay attention. May its pictures be recorded to help improve the system? "
       "You can change this later in the settings.",
       "No|Yes"},
      {"Paying attention",
       "The face symbol shows that the driver camera sees you. Looking away for too long brings a warning, "
       "then disengages.",
       "Attention"},
      {"Hands near the wheel",
       "The system has limited steering force. In sharp bends and at junctions be ready to steer yourself.", nullptr},
      {"Bad weather",
       "Heavy rain, snow, fog or glare can hide the lane lines. When the view is poor, the system warns you "
       "and you should drive yourself.",
       "Warning"},
      {"Lane changes",
       "The system does not change lanes by itself. Check your mirrors and blind spot before every lane "
       "change.",
       nullptr},
      {"Turn signals",
       "With the turn signal on, the system does not hold the lane's centre, so you can move over when it "
       "is safe.",
       "Signal"},
      {"Steering input", "A firm nudge of the wheel overrides the system at any time; it resumes once you let go.",
       "Wheel"},
      {"Stop and go",
       "In slow traffic the car may stop behind the car ahead. Before it moves off again, check that the way "
       "is clear.",
       nullptr},
      {"What it does not see",
       "The system does not stop for traffic lights, stop signs, pedestrians or crossing traffic. Those are "
       "always yours.",
       nullptr},
      {"Done", "You know the basics. Finish the training to start, or go through it once more.", "Restart|Finish"},
  };
  // A step outside 0 to 18 yields the first lesson instead of reading past the array: -1 and 19
  // both give entry 0. Note that 19 is a valid index in the region lists, where it means restart,
  // but has no lesson of its own.
  return steps[step < 0 || step >= TRAINING_PICTURES ? 0 : step];
}
