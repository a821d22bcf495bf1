#include "LumoAngles.h"

#include "LumoConstants.h"
#include "LumoErrors.h"
#include "LumoFloat.h"
#include "LumoMath.h"

#include <cmath>

namespace lumo {

namespace {

// A turn in degrees or grads. Every reduction below subtracts within a factor of two (Sterbenz),
// so it is exact; only the final angle of at most an eighth of a turn is converted to radians.
struct TTurn {
    Extended Full;
    Extended RadiansPerUnit;
    Extended UnitsPerRadian;
    Extended Half() const { return Full / 2; }
    Extended Quarter() const { return Full / 4; }
    Extended Eighth() const { return Full / 8; }
};

constexpr TTurn DegreeTurn{360, 0.01745329251994329576923690768488612713L,
                           57.29577951308232087679815481410517033L};
constexpr TTurn GradTurn{400, 0.01570796326794896619231321691639751442L,
                         63.66197723675813430755350534900574481L};

const TTurn& TurnOf(TAngleUnit Unit) {
    return Unit == TAngleUnit::Grads ? GradTurn : DegreeTurn;
}

// |X| reduced to [0, Period): fmod is exact in binary floating point.
Extended ReducedMagnitude(Extended X, Extended Period) {
    if (!std::isfinite(X)) throw EInvalidOp();
    return std::fmod(std::fabs(X), Period);
}

// Sine and cosine of A in [0, a quarter turn], folded so that at most an eighth is converted.
Extended SinOfQuadrantAngle(Extended A, const TTurn& T) {
    if (A == 0) return 0;
    if (A == T.Quarter()) return 1;
    if (A <= T.Eighth()) return std::sin(A * T.RadiansPerUnit);
    return std::cos((T.Quarter() - A) * T.RadiansPerUnit);
}

Extended CosOfQuadrantAngle(Extended A, const TTurn& T) {
    if (A == 0) return 1;
    if (A == T.Quarter()) return 0;
    if (A <= T.Eighth()) return std::cos(A * T.RadiansPerUnit);
    return std::sin((T.Quarter() - A) * T.RadiansPerUnit);
}

// Tangent of A in [0, a quarter turn).
Extended TanOfQuadrantAngle(Extended A, const TTurn& T) {
    if (A == 0) return 0;
    if (A == T.Eighth()) return 1;
    if (A < T.Eighth()) return std::tan(A * T.RadiansPerUnit);
    return 1 / std::tan((T.Quarter() - A) * T.RadiansPerUnit);
}

// By Niven's theorem the only rational sines and cosines of rational parts of a turn are 0, +-1/2
// and +-1, and the only rational tangents 0 and +-1. These are therefore the only arguments whose
// inverse is an exact angle; every other argument takes the library's path unchanged.
bool ExactArcSin(Extended X, const TTurn& T, Extended& Angle) {
    const Extended M = std::fabs(X);
    if (M == 0)
        Angle = 0;
    else if (M == 0.5L)
        Angle = T.Full / 12;
    else if (M == 1)
        Angle = T.Quarter();
    else
        return false;
    if (X < 0) Angle = -Angle;
    return true;
}

bool ExactArcCos(Extended X, const TTurn& T, Extended& Angle) {
    if (X == 1)
        Angle = 0;
    else if (X == 0.5L)
        Angle = T.Full / 6;
    else if (X == 0)
        Angle = T.Quarter();
    else if (X == -0.5L)
        Angle = T.Full / 3;
    else if (X == -1)
        Angle = T.Half();
    else
        return false;
    return true;
}

bool ExactArcTan(Extended X, const TTurn& T, Extended& Angle) {
    if (X == 0)
        Angle = 0;
    else if (std::fabs(X) == 1)
        Angle = X > 0 ? T.Eighth() : -T.Eighth();
    else
        return false;
    return true;
}

} // namespace

Extended SinOfAngle(Extended X, TAngleUnit Unit) {
    if (Unit == TAngleUnit::Radians) return CheckedSin(X);
    const TTurn& T = TurnOf(Unit);
    bool Negative = X < 0;
    Extended A = ReducedMagnitude(X, T.Full);
    if (A >= T.Half()) {
        A -= T.Half();
        Negative = !Negative;
    }
    if (A > T.Quarter()) A = T.Half() - A;
    const Extended S = SinOfQuadrantAngle(A, T);
    return Negative ? -S : S;
}

Extended CosOfAngle(Extended X, TAngleUnit Unit) {
    if (Unit == TAngleUnit::Radians) return CheckedCos(X);
    const TTurn& T = TurnOf(Unit);
    Extended A = ReducedMagnitude(X, T.Full);
    if (A > T.Half()) A = T.Full - A;
    bool Negative = false;
    if (A > T.Quarter()) {
        A = T.Half() - A;
        Negative = true;
    }
    const Extended C = CosOfQuadrantAngle(A, T);
    return Negative ? -C : C;
}

Extended TanOfAngle(Extended X, TAngleUnit Unit) {
    if (Unit == TAngleUnit::Radians) return TanChecked(X);
    const TTurn& T = TurnOf(Unit);
    // The same limit as in radians, so that switching units never changes which angles are valid.
    if (!std::isnan(X) && !(MaxTrigArgument > std::fabs(X) * T.RadiansPerUnit))
        throw EMathError(SAngleTooLarge);
    bool Negative = X < 0;
    Extended A = ReducedMagnitude(X, T.Half());
    if (A == T.Quarter()) throw EMathError(STanOfRightAngle);
    if (A > T.Quarter()) {
        A = T.Half() - A;
        Negative = !Negative;
    }
    const Extended R = TanOfQuadrantAngle(A, T);
    return Negative ? -R : R;
}

namespace {

using TExactInverse = bool (*)(Extended X, const TTurn& T, Extended& Angle);

// An inverse function in Unit: its exact angle where there is one, else the radian result
// (which raises the domain errors) converted.
Extended InverseToAngle(Extended X, TAngleUnit Unit, Extended (*InRadians)(Extended),
                        TExactInverse Exact) {
    if (Unit == TAngleUnit::Radians) return InRadians(X);
    const TTurn& T = TurnOf(Unit);
    Extended Angle;
    if (Exact(X, T, Angle)) return Angle;
    return CheckedMul(InRadians(X), T.UnitsPerRadian);
}

} // namespace

Extended ArcSinToAngle(Extended X, TAngleUnit Unit) {
    return InverseToAngle(X, Unit, ArcSinChecked, ExactArcSin);
}

Extended ArcCosToAngle(Extended X, TAngleUnit Unit) {
    return InverseToAngle(X, Unit, ArcCosChecked, ExactArcCos);
}

Extended ArcTanToAngle(Extended X, TAngleUnit Unit) {
    return InverseToAngle(X, Unit, CheckedArcTan, ExactArcTan);
}

} // namespace lumo
