#include "Juego/Bichos/AccionesPisadas.h"
#include "base/RegistroCaras.h"

#include "EngineGrafico/Escena/GEMarcas.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Escenarios/VistaEscenarioGrafica.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "data/GrabaCarga.h"

#include <cmath>
#include <memory>
#include <new>

namespace {

ServiciosPisadas s_porDefecto;
ServiciosPisadas* s_servicios = &s_porDefecto;

const AltaGrupoCara ALTAS[] = {
    {"ServiciosPisadas", "the movement state, motor speed and second flag word of a footprint's maker",
     PARTE_MOTOR_PEATON, [] { return s_servicios->IsParteLlena(PARTE_MOTOR_PEATON); }},
};

// Entity-word bits that keep a bicho from leaving prints.
constexpr uint32_t ENTIDAD_SIN_PISADAS = 0x2000;
constexpr uint32_t ENTIDAD_SIN_PISADAS_2 = 0x20;
// Second-word bit that keeps back the logical footprints.
constexpr uint32_t FLAGS2_SIN_PISADAS_LOGICAS = 0x20;
// The world list of the bichos run every tick.
constexpr uint16_t LISTA_EJECUCION = 64;

// The pedestrian motor's walking and running states.
bool IsEstadoConPisadas(int32_t estado)
{
    return estado == 1 || estado == 12 || estado == 24 || estado == 27 || estado == 43;
}

}  // namespace

ServiciosPisadas& GetServiciosPisadas() { return *s_servicios; }
void PonServiciosPisadas(ServiciosPisadas* s) { s_servicios = s != nullptr ? s : &s_porDefecto; }

Compor* ServiciosPisadas::CreaComporPisada(const DatosComporPisada& datos)
{
    std::unique_ptr<ComporPisada> compor(new (std::nothrow) ComporPisada);
    if (compor == nullptr || compor->InicializaDesde(datos) != 0) return nullptr;
    return compor.release();
}

int32_t ServiciosPisadas::GeneraNombre(char* nombre, const char* prefijo) { return GeneraNombreMundo(nombre, prefijo); }

int32_t ServiciosPisadas::AnadeAlMundo(Bicho* bicho)
{
    if (!AnadeBichoMundoEnCurso(bicho)) return 1;
    AnadeBichoListasMundoEnCurso(bicho, LISTA_EJECUCION);
    return 0;
}

int32_t ServiciosPisadas::GetEscenarioDePoligono(const PoligonoMapa* poligono)
{
    return GetEscenarioDePoligonoMundoEnCurso(poligono);
}

GEMarcas* ServiciosPisadas::GetMarcas(int32_t escenario) { return GetMarcasSueloMundoEnCurso(escenario); }

int32_t ServiciosPisadas::GetEstiloHuellas() { return GetTonoHuellasMundoEnCurso(); }

bool DejaPisadas(const Bicho* bicho)
{
    if (bicho == nullptr || bicho->GetPoligono() == nullptr ||
        (bicho->GetPoligono()->flags & POLIGONO_DEJAN_HUELLAS) == 0)
        return false;
    const uint32_t entidad = bicho->GetEstado(PALABRA_ENTIDAD);
    if ((entidad & ENTIDAD_SIN_PISADAS) != 0 || (entidad & ENTIDAD_SIN_PISADAS_2) != 0) return false;
    return IsEstadoConPisadas(GetServiciosPisadas().GetEstadoMovimiento(bicho));
}

// ---- Logical footprints ----

int32_t Ac_DejarPisadasLogicas::Inicializa(const NodoDatos* nodo) { return Accion::Inicializa(nodo) == 1 ? 1 : 0; }

void Ac_DejarPisadasLogicas::Reinicia()
{
    if (dueno != nullptr) ultimaPos = dueno->GetPosicion();
    numPisadas = 0;
}

int32_t Ac_DejarPisadasLogicas::SetDueno(Bicho* bicho)
{
    Accion::SetDueno(bicho);
    return 0;
}

void Ac_DejarPisadasLogicas::Actualiza()
{
    if (dueno == nullptr || !DejaPisadas(dueno)) return;
    ServiciosPisadas& s = GetServiciosPisadas();
    if ((s.GetFlags2(dueno) & FLAGS2_SIN_PISADAS_LOGICAS) != 0 || s.GetVelocidadMotor(dueno) == 0.0f) return;
    const Vector3D& p = dueno->GetPosicion();
    const float dx = p.x - ultimaPos.x, dy = p.y - ultimaPos.y, dz = p.z - ultimaPos.z;
    if (dx * dx + dy * dy + dz * dz < kDistanciaCuad) return;
    DejaPisada();
    ultimaPos = p;
}

Bicho* Ac_DejarPisadasLogicas::DejaPisada()
{
    if (dueno == nullptr) return nullptr;
    ServiciosPisadas& s = GetServiciosPisadas();
    char token[32] = {};
    s.GeneraNombre(token, "PISADA");
    std::unique_ptr<Bicho> pisada(new (std::nothrow) Bicho);
    if (pisada == nullptr || pisada->Crea(token, "NEUTRAL", "", nullptr) != 0) return nullptr;
    pisada->SetEscenario(dueno->GetEscenario());
    pisada->PonPosicion(dueno->GetPosicion());
    pisada->SetPoligono(dueno->GetPoligono());
    pisada->SetAngulo(dueno->GetAngulo());
    pisada->PonEstado(PALABRA_ENTIDAD, ENTIDAD_COLOCADO);

    DatosComporPisada datos;
    datos.dueno = dueno;
    datos.anguloGrados = float(double(dueno->GetAngulo()) * 180.0 / 2147483648.0);
    datos.duracion = kDuracion;
    datos.numero = numPisadas++;
    Compor* compor = s.CreaComporPisada(datos);
    // A footprint its behaviour refuses is not entered, and goes.
    if (compor == nullptr) return nullptr;
    pisada->SetCompor(compor);
    pisada->PreparaEnMundo();
    // Once registered the bicho is the world's; one the world does not take goes.
    if (s.AnadeAlMundo(pisada.get()) != 0) return nullptr;
    return pisada.release();
}

int32_t Ac_DejarPisadasLogicas::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) {
        numPisadas = 0;
        ultimaPos = Vector3D{0.0f, 0.0f, 0.0f};
    }
    if (Accion::Serializa(d, f) != 0) return 1;
    if (!inicializada) return 0;
    if (GrabaCargaValor(d, &numPisadas, f) || GrabaCargaVector(d, &ultimaPos, f)) {
        if (d == CARGA) Libera();
        return 1;
    }
    return 0;
}

// ---- Graphic footprints ----

int32_t Ac_DejarPisadasGraficas::Inicializa(const NodoDatos* nodo)
{
    numPisadas = 0;
    recorrido = 0.0f;
    return Accion::Inicializa(nodo);
}

void Ac_DejarPisadasGraficas::Reinicia()
{
    if (dueno != nullptr) ultimaPos = dueno->GetPosicion();
}

int32_t Ac_DejarPisadasGraficas::SetDueno(Bicho* bicho)
{
    Accion::SetDueno(bicho);
    return 0;
}

void Ac_DejarPisadasGraficas::Actualiza()
{
    if (dueno == nullptr) return;
    const Vector3D& p = dueno->GetPosicion();
    if (DejaPisadas(dueno) && GetServiciosPisadas().GetVelocidadMotor(dueno) > 0.0f) {
        paso = Vector3D{p.x - ultimaPos.x, p.y - ultimaPos.y, p.z - ultimaPos.z};
        recorrido += std::sqrt(paso.x * paso.x + paso.y * paso.y + paso.z * paso.z);
        if (recorrido > kPaso) {
            Estampa();
            recorrido -= kPaso;
        }
    }
    ultimaPos = p;
}

void Ac_DejarPisadasGraficas::Estampa()
{
    if (dueno == nullptr) return;
    ServiciosPisadas& s = GetServiciosPisadas();
    // The horizontal perpendicular of the step.
    float n[3] = {-paso.y, paso.x, paso.z};
    const float largo = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (largo > 0.0f)
        for (float& c : n) c /= largo;
    const float lado = (numPisadas & 1) != 0 ? kSeparacion : -kSeparacion;
    const float posicion[3] = {dueno->GetPosicion().x + lado * n[0], dueno->GetPosicion().y + lado * n[1],
                               dueno->GetPosicion().z + lado * n[2]};
    int32_t sombra = 0;
    switch (s.GetEstiloHuellas()) {
    case 2: sombra = 2; break;
    case 3: sombra = 4; break;
    case 4: sombra = 6; break;
    default: break;
    }
    if (GEMarcas* marcas = s.GetMarcas(s.GetEscenarioDePoligono(dueno->GetPoligono())))
        marcas->AnadeMarca(posicion, int32_t(dueno->GetAngulo()), sombra, kVida);
    ++numPisadas;
}

int32_t Ac_DejarPisadasGraficas::Serializa(int32_t d, FlujoGrabaCarga* f)
{
    if (d == CARGA) {
        ultimaPos = paso = Vector3D{0.0f, 0.0f, 0.0f};
        numPisadas = 0;
        reservado = 0;
        recorrido = 0.0f;
    }
    if (Accion::Serializa(d, f) != 0) return 1;
    if (!inicializada) return 0;
    if (GrabaCargaVector(d, &ultimaPos, f) || GrabaCargaVector(d, &paso, f) || GrabaCargaValor(d, &numPisadas, f) ||
        GrabaCargaValor(d, &reservado, f) || GrabaCargaValor(d, &recorrido, f)) {
        if (d == CARGA) Libera();
        return 1;
    }
    return 0;
}
