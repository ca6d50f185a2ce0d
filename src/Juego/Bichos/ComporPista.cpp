#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/ComporPista.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The lists a track is in while it remembers crossings.
constexpr uint16_t LISTAS_PISTA = 68;
// The first state word bit that keeps the track off the notebook map.
constexpr uint32_t BIT_SIN_LIBRETA = 0x40000;
constexpr double UNIDADES_POR_RADIAN = 683565256.554;

void AnadeListas(Bicho* b)
{
    if (b != nullptr) AnadeBichoListasMundoEnCurso(b, LISTAS_PISTA);
}
void QuitaListas(Bicho* b)
{
    if (b != nullptr) QuitaBichoListasMundo(b, LISTAS_PISTA);
}

}  // namespace

ComporPista::~ComporPista() { LiberaDatos(); }

void ComporPista::LiberaDatos()
{
    cruces.clear();
    delante.clear();
    detras.clear();
}

uint8_t ComporPista::Libera()
{
    LiberaDatos();
    return Compor::Libera();
}

void ComporPista::LeePuntos(const NodoDatos* nodo, std::vector<PuntoPista>& puntos)
{
    puntos.clear();
    if (nodo == nullptr) return;
    for (int32_t i = 0; i < nodo->GetNumHijos(); ++i) {
        const NodoDatos* hijo = nodo->GetHijoIndice(i);
        if (hijo == nullptr) continue;
        float v[3] = {};
        hijo->ComoVector3(v);
        PuntoPista p;
        p.posicion = Vector3D{v[0], v[1], v[2]};
        if (hijo->GetNumHijos() != 3) {
            // A fourth value names the scene the point lies in.
            const NodoDatos* escena = hijo->GetHijoIndice(3);
            const char* nombre = escena != nullptr ? escena->ValorTexto() : nullptr;
            const int32_t numero = nombre != nullptr ? GetNumEscenarioMundo(nombre) : -1;
            p.poligono = numero >= 0 ? GetPoligonoBajoPuntoMundo(numero, p.posicion) : nullptr;
            if (p.poligono == nullptr) continue;
        }
        puntos.push_back(p);
    }
}

int32_t ComporPista::Inicializa(const NodoDatos* nodo)
{
    LiberaDatos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    bloque = BloquePista{};
    if (nodo == nullptr) return 0;
    float v[3] = {};
    nodo->GetVector3("PUNTO_INICIAL", v, 0.0f, 0.0f, 0.0f);
    bloque.inicioX = v[0];
    bloque.inicioY = v[1];
    nodo->GetVector3("PUNTO_FINAL", v, 0.0f, 0.0f, 0.0f);
    bloque.finX = v[0];
    bloque.finY = v[1];
    LeePuntos(nodo->GetHijo("PUNTOS_DELANTE"), delante);
    LeePuntos(nodo->GetHijo("PUNTOS_DETRAS"), detras);
    bloque.numDelante = int32_t(delante.size());
    bloque.numDetras = int32_t(detras.size());
    return 0;
}

int32_t ComporPista::SetDueno(Bicho* nuevoDueno)
{
    Compor::SetDueno(nuevoDueno);
    PublicaTipo();
    if (dueno != nullptr) {
        dueno->PonEstado(PALABRA_COMPOR_1, BIT_SIN_LIBRETA);
        dueno->SetEnLibreta(0);
    }
    return 0;
}

void ComporPista::PublicaTipo()
{
    if (dueno != nullptr) dueno->SetTipoCompor(TIPO_COMPOR_PISTA, &bloque);
}

void ComporPista::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->QuitaEstado(PALABRA_COMPOR_1, BIT_SIN_LIBRETA);
        dueno->SetTipoCompor(0, nullptr);
    }
    Compor::QuitaDueno();
}

void ComporPista::PostActualiza()
{
    const int32_t escena = dueno != nullptr ? dueno->GetEscenario() : -1;
    for (std::vector<PuntoPista>* lado : {&delante, &detras}) {
        for (PuntoPista& p : *lado) {
            if (p.poligono == nullptr) p.poligono = GetPoligonoBajoPuntoMundo(escena, p.posicion);
        }
    }
}

void ComporPista::RecibeEvento(int32_t codigo, void* parametro)
{
    if (codigo == EVENTO_CRUCE_PISTA) RecibeCruce(static_cast<Bicho*>(parametro));
}

int32_t ComporPista::RecibeCruce(Bicho* bicho)
{
    if (bicho == nullptr) return -1;
    if (bicho->GetBandoActual() != BANDO_ALIADO) return bicho->GetBandoActual();
    if (cruces.empty()) AnadeListas(dueno);
    RegistraCruce(bicho);
    if (cruces.empty()) QuitaListas(dueno);
    return bicho->GetBandoActual();
}

void ComporPista::RegistraCruce(Bicho* bicho)
{
    const double radianes = std::atan2(double(bloque.inicioY) - bloque.finY, double(bloque.inicioX) - bloque.finX);
    const uint32_t anguloPista = uint32_t(int64_t(std::llround(radianes * UNIDADES_POR_RADIAN)));
    const bool mirando = int32_t(anguloPista - bicho->GetAngulo()) >= 0;
    const bool hayPuntos = mirando ? !delante.empty() : !detras.empty();
    for (size_t i = 0; i < cruces.size(); ++i) {
        if (cruces[i].bicho != bicho) continue;
        if (hayPuntos) {
            cruces[i].ticks = 0;
            cruces[i].lado = mirando ? 0 : 1;
        } else {
            cruces.erase(cruces.begin() + std::ptrdiff_t(i));
        }
        return;
    }
    if (hayPuntos) cruces.push_back(CrucePista{bicho, 0, mirando ? 0 : 1});
}

void ComporPista::Actualiza()
{
    if (cruces.empty()) return;
    for (size_t i = 0; i < cruces.size();) {
        if (++cruces[i].ticks >= TICKS_CRUCE_PISTA) {
            cruces.erase(cruces.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
    if (cruces.empty()) QuitaListas(dueno);
}

int32_t ComporPista::GetNumPuntos(int32_t lado) const
{
    return lado == 0 ? int32_t(delante.size()) : lado == 1 ? int32_t(detras.size()) : 0;
}

const PuntoPista* ComporPista::GetPunto(int32_t lado, int32_t i) const
{
    const std::vector<PuntoPista>* v = lado == 0 ? &delante : lado == 1 ? &detras : nullptr;
    if (v == nullptr || i < 0 || size_t(i) >= v->size()) return nullptr;
    return &(*v)[size_t(i)];
}

const CrucePista* ComporPista::BuscaCruce(const Bicho* bicho) const
{
    for (const CrucePista& c : cruces) {
        if (c.bicho == bicho) return &c;
    }
    return nullptr;
}

int32_t ComporPista::SerializaPuntos(int32_t direccion, FlujoGrabaCarga* flujo, std::vector<PuntoPista>& puntos,
                                     int32_t cuenta)
{
    uint32_t presentes = puntos.empty() ? 0 : 1;
    if (GrabaCargaValor(direccion, &presentes, flujo) != 0) return 1;
    if (direccion == CARGA) {
        puntos.clear();
        if (presentes == 0) return 0;
        // Each point takes at least its 12 position bytes: a count past the payload is refused
        // before it allocates.
        if (cuenta < 0 || uint64_t(cuenta) * 12u > flujo->GetRestantes()) return 1;
        puntos.resize(size_t(cuenta));
    } else if (presentes == 0) {
        return 0;
    }
    for (PuntoPista& p : puntos) {
        if (GrabaCargaPosMundo(direccion, &p.posicion, &p.poligono, flujo) != 0) return 1;
    }
    return 0;
}

int32_t ComporPista::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        bloque = BloquePista{};
        LiberaDatos();
    }
    const auto falla = [this] {
        LiberaDatos();
        Compor::Libera();
        return 1;
    };
    if (Compor::Serializa(direccion, flujo) != 0) {
        inicializado = 0;
        return 1;
    }
    if (!inicializado) return 0;
    if (GrabaCargaValor(direccion, &bloque.inicioX, flujo) || GrabaCargaValor(direccion, &bloque.inicioY, flujo) ||
        GrabaCargaValor(direccion, &bloque.finX, flujo) || GrabaCargaValor(direccion, &bloque.finY, flujo) ||
        GrabaCargaValor(direccion, &bloque.numDelante, flujo) || GrabaCargaValor(direccion, &bloque.numDetras, flujo)) {
        return falla();
    }
    uint32_t numCruces = uint32_t(cruces.size());
    if (GrabaCargaValor(direccion, &numCruces, flujo) != 0) return falla();
    // A crossing takes at least 9 bytes (an empty name mark and two words).
    if (direccion == CARGA && uint64_t(numCruces) * 9u > flujo->GetRestantes()) return falla();
    if (direccion == CARGA) cruces.resize(numCruces);
    for (CrucePista& c : cruces) {
        if (GrabaCargaBicho(direccion, &c.bicho, flujo) || GrabaCargaValor(direccion, &c.ticks, flujo) ||
            GrabaCargaValor(direccion, &c.lado, flujo)) {
            return falla();
        }
    }
    if (SerializaPuntos(direccion, flujo, delante, bloque.numDelante) != 0 ||
        SerializaPuntos(direccion, flujo, detras, bloque.numDetras) != 0) {
        return falla();
    }
    if (direccion == CARGA) PublicaTipo();
    return 0;
}
