// The rules by which a vision judges one candidate: whether a character is seen and whether it is
// close, whether a point (a dummy's position, the witness marker) is seen, and the direct
// questions (does the owner see this character, this dummy, this point now). A rule combines the
// vision's distance bands, the target's posture and situation, the night and the lights of the
// scene, the window the owner looks out of, the view area and a free sight line, in that order
// from cheap to dear. All distances are horizontal (x and y) and compared squared.
//
// A vision derives from `ReglasVision`: it keeps the fields the rules read up to date and answers
// the hooks (its view area, its seen list, its candidate tests). The rules write nothing.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"
#include "base/Vectores.h"

class Bicho;
class Dummy;
class PoligonoMapa;

// Where a vision looks from: the eye's position and floor polygon, the heading, and the owner
// (null when the owner looks out of a window or from a seat).
struct PosOjos {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    uint32_t angulo = 0;
    Bicho* dueno = nullptr;
};

// The squared distance bands of a vision. By day the short band is half the long distance and the
// medium band 0; by night the short band is 2/15 and the medium band a third of it.
struct BandasVision {
    float largoCuad = 0.0f;
    float cortoCuad = 0.0f;
    float medioCuad = 0.0f;
};
// From the squared range and the head pitch (binary angle): the long band is the range squared
// times cos² of the pitch (0 when the cosine is not positive).
BandasVision CalculaBandasVision(float rangoCuad, uint32_t inclinacion, bool nocturna);

// A target's day ranges: its squared distance from the eye, its squared range and squared short
// range.
struct AlcancesBicho {
    float distanciaCuad = 0.0f;
    float rangoCuad = 0.0f;
    float cortoCuad = 0.0f;
};

// Vision flag: the senses' special watch mode is on; characters with the watch-hidden mark are
// then not hard to see.
constexpr uint32_t VISTA_VIGILANCIA_ESPECIAL = 0x2;
// Entity-state marks of a character that make it hard to see by day.
constexpr uint32_t ENTIDAD_DIFICIL_DE_VER = 0x100;
constexpr uint32_t ENTIDAD_OCULTO_SIN_VIGILANCIA = 0x400000;
// A window looked out of at level 1 or above hides what lies below it closer than this ratio of
// horizontal distance to height.
constexpr float RATIO_VENTANA_OCULTA = 0.5f;
// `VePuntoEnArea` and `VePunto` aim this far above the point.
constexpr float ALTURA_PUNTO_VISTO = 10.0f;

class ReglasVision {
public:
    virtual ~ReglasVision() = default;

    // ---- Fields the rules read (the vision keeps them) ----
    BandasVision bandas;
    float factorAlcance = 1.0f;  // range factor of a window
    bool ampliaVistos = true;  // a listed character's day ranges times 1.5
    bool ignoraPostura = false;  // every character gets the long band as range and short range
    bool nocturna = false;  // the eye's scene belongs to a night scenario
    bool recortaVentana = false;  // the window rules apply
    uint32_t giroCabeza = 0;  // head yaw relative to the eye's heading
    uint32_t flagsVista = 0;  // VISTA_VIGILANCIA_ESPECIAL

    // Whether the target character is seen from the eye; `cerca` (may be null) says whether it
    // is within its short range.
    bool IsBichoVisto(Bicho* objetivo, const PosOjos& ojo, bool* cerca) const;
    // The day ranges of a target.
    AlcancesBicho GetAlcancesBicho(const Bicho* objetivo, const PosOjos& ojo) const;
    // The squared distance from the eye beyond which `IsBichoVisto` answers no whatever the
    // character (the widest band, as for a listed character, through the window's factor);
    // infinite when the ranges are not numbers.
    float GetAlcanceMaximoCuad() const;
    // Whether the character stands farther from the eye than that squared distance, measured as
    // `IsBichoVisto` measures it.
    static bool IsMasLejos(const Bicho* objetivo, const PosOjos& ojo, float alcanceCuad);
    // Whether a point on a floor polygon is seen; `corto` limits it to the short band (by day
    // always, by night unless it is lit).
    bool IsPuntoVisto(const Vector3D& punto, PoligonoMapa* poligono, const PosOjos& ojo, bool* cerca, bool corto) const;

    // ---- Direct questions, from a given eye; they do not touch the vision's lists ----
    // A candidate character (on a floor of the eye's scene, not the owner, of a category the
    // vision looks for) that is seen.
    bool VeBicho(Bicho* objetivo, const PosOjos& ojo) const;
    // A candidate dummy whose position is seen within the short band.
    bool VeDummy(Dummy* dummy, const PosOjos& ojo) const;
    // A point of the eye's scene within the short band, in the view area, with a free sight line
    // to 10 units above it; no night or light rule.
    bool VePuntoEnArea(const PosMundo& punto, const PosOjos& ojo) const;
    // The same without the view area.
    bool VePunto(const PosMundo& punto, const PosOjos& ojo) const;

    // Whether the window rule applies: the owner looks out of a window of level 1 or above and
    // the vision cuts at windows.
    bool IsVentanaRecortada() const;

protected:
    // ---- What the vision answers ----
    virtual Bicho* GetDuenoVista() const = 0;
    // Whether a point lies in the view area of the current mode.
    virtual bool IsEnArea(const Vector3D& punto, const PosOjos& ojo) const = 0;
    // Whether the character is the target of an entry of the seen list.
    virtual bool IsEnBichosVistos(const Bicho* bicho) const = 0;
    // Whether the character's category set shares a bit with what the vision looks for.
    virtual bool IsCategoriaBuscada(const Bicho* bicho) const = 0;
    // The dummy's candidate test and the facing rule of a dummy at a window.
    virtual bool IsDummyCandidato(const Dummy* dummy, const PosOjos& ojo) const = 0;

    // ---- What the world answers (the sight lines and visual positions by default) ----
    // Where the character's body is seen.
    virtual Vector3D GetPosVisual(const Bicho* bicho) const;
    // Whether nothing blocks the sight line; the two characters (either may be null) excepted.
    virtual bool IsLineaLibre(const PosOjos& ojo, const Vector3D& hasta, Bicho* excluido1, Bicho* excluido2) const;
    // Whether the world's lighting lets a point of the scene be seen at night.
    virtual bool IsPuntoIluminado(const Vector3D& punto, const PoligonoMapa* poligono) const;

private:
    bool IsFueraPorVentana(const Bicho* objetivo, const PosOjos& ojo) const;
    bool IsDificilDeVer(const Bicho* objetivo) const;
};
