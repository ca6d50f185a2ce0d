#include "Juego/Bichos/ColocacionObjetos.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"

namespace {

constexpr double PI = 3.14159265358979323846;
// The reach of a character with no radius of its own in its kind data.
constexpr float RADIO_PERSONAJE = 12.0f;

// The radius a behaviour keeps in its kind data, when it is a usable one.
float RadioDatos(const Bicho* b)
{
    const float radio = b != nullptr ? b->GetRadioTipo() : 0.0f;
    return std::isfinite(radio) && radio > 0.0f ? radio : 0.0f;
}

}  // namespace

bool AjustaPosicionDestino(const Bicho* personaje, PosMundo& posicion)
{
    if (personaje == nullptr || posicion.poligono == nullptr) return false;
    PoligonoMapa* poligono = nullptr;
    Vector3D punto{};
    if (!BuscaPosicionValidaBicho(Vector3D{posicion.x, posicion.y, posicion.z}, posicion.poligono, personaje, &poligono,
                                  &punto, 0, 0) ||
        poligono == nullptr)
        return false;
    posicion = PosMundo{punto.x, punto.y, punto.z, poligono};
    return true;
}

void BuscaPosicionColocacion(const Bicho* personaje, const Bicho* objeto, const PosMundo& posicion, float hueco,
                             PosMundo* pie, uint32_t* angulo, PosMundo* sitio)
{
    BuscaPosicionColocacionCilindro(personaje, RadioDatos(objeto), posicion, hueco, pie, angulo, sitio);
}

void BuscaPosicionColocacionCilindro(const Bicho* personaje, float radio, const PosMundo& posicion, float hueco,
                                     PosMundo* pie, uint32_t* angulo, PosMundo* sitio)
{
    *pie = PosMundo{};
    *sitio = PosMundo{};
    *angulo = 0;
    if (personaje == nullptr || posicion.poligono == nullptr || !IsPoligonoTransitableLibre(posicion.poligono)) return;
    const Vector3D& c = personaje->GetPosicion();
    float dx = c.x - posicion.x, dy = c.y - posicion.y;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d < 0.001f) {
        // Standing on the spot: step back along the character's heading.
        const double a = double(personaje->GetAngulo()) * (2.0 * PI / 4294967296.0);
        dx = -float(std::cos(a));
        dy = -float(std::sin(a));
        d = 1.0f;
    }
    const float r = std::max(RadioDatos(personaje), RADIO_PERSONAJE) + radio + hueco;
    const Vector3D punto{posicion.x + dx / d * r, posicion.y + dy / d * r, posicion.z};
    // The standing point is searched from the floor under it, reached from the spot along the
    // line between them: the spot's own floor need not hold it, and a walk asked to a point its
    // floor does not hold is refused.
    PoligonoMapa* bajoPunto = posicion.poligono;
    if (posicion.poligono->geometria != nullptr) {
        PoligonoMapa* destino = posicion.poligono->geometria->GetPoligonoDestino2d(
            Punto2D{posicion.x, posicion.y}, Punto2D{punto.x, punto.y}, posicion.poligono);
        if (destino != nullptr) bajoPunto = destino;
    }
    PoligonoMapa* suelo = nullptr;
    Vector3D salida{};
    if (!BuscaPuntoTransitable(punto, bajoPunto, &suelo, &salida) || suelo == nullptr) return;
    *sitio = posicion;
    *pie = PosMundo{salida.x, salida.y, salida.z, suelo};
    const double rumbo = std::atan2(double(posicion.y - salida.y), double(posicion.x - salida.x));
    *angulo = uint32_t(int64_t(std::llround(rumbo * (2147483648.0 / PI))));
}
