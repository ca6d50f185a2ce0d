#include "Juego/IA/RelacionesBichos.h"

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/SecuenciaTeclas.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Percepcion/Vista.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// The lower line of a band runs this far under the upper one.
constexpr float CAIDA_BANDA = 9.0f;
// An object without a height of its own is looked at this high.
constexpr float ALTURA_OBJETO = 20.0f;
// What a saved record takes at least: two names, a presence byte and the colour.
constexpr uint64_t TAM_MINIMO_RELACION = 13;

RelacionesBichos s_relaciones;

Vector3D PuntoDeLinea(const Vector3D& a, const Vector3D& b, float u)
{
    return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, a.z + (b.z - a.z) * u};
}

// The fraction of the line a-b at which it meets the polygon's surface; -1 when it runs parallel.
float CorteConSuelo(const Vector3D& a, const Vector3D& b, const PoligonoMapa* p)
{
    const float h0 = p->GetAlturaEn(a.x, a.y);
    const float pa = p->GetAlturaEn(a.x + 1.0f, a.y) - h0, pb = p->GetAlturaEn(a.x, a.y + 1.0f) - h0;
    const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    const float denominador = dz - pa * dx - pb * dy;
    if (denominador == 0.0f) return -1.0f;
    return (h0 - a.z) / denominador;
}

// The lower corner raised to the floor where it lies below it.
Vector3D SobreSuelo(Vector3D punto, const PoligonoMapa* p)
{
    const float suelo = p->GetAlturaEn(punto.x, punto.y);
    if (punto.z < suelo) punto.z = suelo;
    return punto;
}

}  // namespace

RelacionesBichos& GetRelacionesBichos() { return s_relaciones; }

uint16_t ColorBanda(int32_t indice)
{
    uint8_t r = 0, g = 0, b = 0;
    GetColorIndice(indice, &r, &g, &b);
    return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

bool RelacionesBichos::Anade(Bicho* vigilante, Bicho* vigilado, int32_t color, bool guarda)
{
    if (vigilante == nullptr || vigilado == nullptr) return false;
    auto* r = new (std::nothrow) Relacion;
    if (r == nullptr) return false;
    r->vigilante.Enlaza(vigilante);
    r->vigilado.Enlaza(vigilado);
    r->color = color;
    if (!guarda) {
        // Drawn at once by the band's owner; nothing is kept.
        std::vector<Cuadro> cuadros;
        const bool hay = Banda(*r, cuadros);
        delete r;
        return hay;
    }
    if (!lista.Anade(r)) {
        delete r;
        return false;
    }
    return true;
}

int32_t RelacionesBichos::Quita(Bicho* vigilante, Bicho* vigilado)
{
    int32_t quitadas = 0;
    CIteradorLista<Relacion*> it;
    for (it.Inicia(&lista, true); !it.IsFinal();) {
        Relacion* r = it.Actual();
        if (r->vigilante.Get() == vigilante && r->vigilado.Get() == vigilado) {
            it.BorraActual();
            delete r;
            ++quitadas;
        } else {
            it.Avanza();
        }
    }
    return quitadas;
}

void RelacionesBichos::Vacia() { lista.VaciaLiberando(); }

int32_t RelacionesBichos::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    int32_t cuenta = lista.GetCuenta();
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    auto campos = [&](Relacion& r) {
        return GrabaCargaReferenciaBicho(direccion, &r.vigilante, flujo) != 0 ||
               GrabaCargaReferenciaBicho(direccion, &r.vigilado, flujo) != 0 ||
               GrabaCargaReferenciaEnte(direccion, &r.objeto, flujo) != 0 ||
               GrabaCargaValor(direccion, &r.color, flujo) != 0;
    };
    if (direccion == GRABA) {
        CIteradorLista<Relacion*> it;
        for (it.Inicia(&lista, true); !it.IsFinal(); it.Avanza())
            if (campos(*it.Actual())) return 1;
        return 0;
    }
    if (cuenta < 0 || uint64_t(cuenta) * TAM_MINIMO_RELACION > flujo->GetRestantes()) return 1;
    for (int32_t i = 0; i < cuenta; ++i) {
        auto* r = new (std::nothrow) Relacion;
        if (r == nullptr) return 1;
        if (campos(*r) || r->color < 0 || r->color > 8 || !lista.Anade(r)) {
            delete r;
            return 1;
        }
    }
    return 0;
}

bool RelacionesBichos::Banda(const Relacion& r, std::vector<Cuadro>& cuadros) const
{
    cuadros.clear();
    Bicho* vigilante = r.vigilante.Get();
    Vista* vista = vigilante != nullptr ? vigilante->GetVista() : nullptr;
    if (vista == nullptr || !vista->IsActiva() || vista->GetModo() != 1) return false;
    PosOjos ojo;
    vista->GetPosOjos(ojo);
    if (ojo.poligono == nullptr) return false;
    const int32_t escenario = GetEscenarioDePoligono(ojo.poligono);
    if (escenario < 0) return false;

    // The far point, and the watched one's own position that the band is cut at.
    Vector3D lejos, propio;
    if (Bicho* vigilado = r.vigilado.Get()) {
        if (GetEscenarioDePoligono(vigilado->GetPoligono()) != escenario) return false;
        propio = vigilado->GetPosicion();
        const VolumenColision* volumen = vigilado->GetVolumenColision();
        lejos = propio;
        lejos.z += volumen != nullptr ? volumen->GetAltura() : 0.0f;
    } else {
        Bicho* objeto = static_cast<Bicho*>(r.objeto.GetObjetivo());
        if (objeto == nullptr || GetEscenarioDePoligono(objeto->GetPoligono()) != escenario) return false;
        propio = objeto->GetPosicion();
        const VolumenColision* volumen = objeto->GetVolumenColision();
        lejos = propio;
        lejos.z += volumen != nullptr ? volumen->GetAltura() : ALTURA_OBJETO;
    }
    const Vector3D bajo{lejos.x, lejos.y, lejos.z - CAIDA_BANDA};

    // The stretches of the segment over each floor polygon.
    std::vector<float> cortes{0.0f};
    std::vector<PoligonoMapa*> poligonos{ojo.poligono};
    RecorridoSegmento recorrido;
    if (recorrido.Empieza2d({ojo.posicion.x, ojo.posicion.y}, {lejos.x, lejos.y}, ojo.poligono) == 0) {
        while (recorrido.Siguiente()) {
            cortes.push_back(recorrido.t);
            poligonos.push_back(recorrido.poligonoActual);
        }
    }
    cortes.push_back(1.0f);

    for (size_t i = 0; i + 1 < cortes.size(); ++i) {
        PoligonoMapa* p = poligonos[i];
        if (p == nullptr) continue;
        std::vector<float> tramos{cortes[i], cortes[i + 1]};
        const float u = CorteConSuelo(ojo.posicion, propio, p);
        if (u > cortes[i] && u < cortes[i + 1] && u >= 0.0f && u <= 1.0f) tramos.insert(tramos.begin() + 1, u);
        for (size_t j = 0; j + 1 < tramos.size(); ++j) {
            Cuadro c;
            c.poligono = p;
            c.esquinas[0] = PuntoDeLinea(ojo.posicion, lejos, tramos[j]);
            c.esquinas[1] = PuntoDeLinea(ojo.posicion, lejos, tramos[j + 1]);
            c.esquinas[2] = SobreSuelo(PuntoDeLinea(ojo.posicion, bajo, tramos[j + 1]), p);
            c.esquinas[3] = SobreSuelo(PuntoDeLinea(ojo.posicion, bajo, tramos[j]), p);
            cuadros.push_back(c);
        }
    }
    return !cuadros.empty();
}

namespace {

constexpr uint32_t ESTADO_MUERTO = 0x1;

// A character that cannot be watched now: carried, riding a vehicle or put in a container.
bool FueraDeJuego(const Bicho* b)
{
    return b->GetPortador() != nullptr || b->GetVehiculo() != nullptr || b->GetContenedor() != nullptr;
}

}  // namespace

bool RelacionesBichos::IsValida(const Relacion& r, const uint8_t* escenariosVisibles, int32_t numEscenarios) const
{
    Bicho* vigilante = r.vigilante.Get();
    if (vigilante == nullptr || vigilante->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO)) return false;
    Vista* vista = vigilante->GetVista();
    if (vista == nullptr || !vista->IsActiva()) return false;
    if (Bicho* vigilado = r.vigilado.Get()) {
        if (!vista->IsBichoEnLista(vigilado)) return false;
    } else {
        Bicho* objeto = static_cast<Bicho*>(r.objeto.GetObjetivo());
        if (objeto == nullptr || (!vista->IsBichoEnLista(objeto) && !vista->IsDuenoDummyEnLista(objeto))) return false;
    }
    const int32_t escenario = vigilante->GetEscenario();
    return escenariosVisibles != nullptr && escenario >= 0 && escenario < numEscenarios &&
           escenariosVisibles[escenario] != 0;
}

void RelacionesBichos::Actualiza(const uint8_t* escenariosVisibles, int32_t numEscenarios)
{
    bandas.clear();
    std::vector<Cuadro> cuadros;
    CIteradorLista<Relacion*> it;
    for (it.Inicia(&lista, true); !it.IsFinal();) {
        Relacion* r = it.Actual();
        if (r->vigilante.Get() == nullptr) {
            it.Avanza();
            continue;
        }
        const Bicho* vigilado = r->vigilado.Get();
        const Bicho* objeto = static_cast<Bicho*>(r->objeto.GetObjetivo());
        const bool quita = vigilado != nullptr ? FueraDeJuego(vigilado) : objeto == nullptr || FueraDeJuego(objeto);
        if (quita) {
            it.BorraActual();
            delete r;
            continue;
        }
        if (IsValida(*r, escenariosVisibles, numEscenarios) && Banda(*r, cuadros))
            bandas.insert(bandas.end(), cuadros.begin(), cuadros.end());
        it.Avanza();
    }
}

void ActorRelacionesBichos::Actualiza(Mundo& mundo)
{
    GetRelacionesBichos().Actualiza(mundo.GetBytesEscenario(), mundo.GetNumEscenariosMundo());
}
