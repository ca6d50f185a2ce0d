#include "Juego/Mundo/SonidosJuego.h"

#include <bit>
#include <new>
#include <vector>

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Armas/ComporBoteHumo.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Intendencia/CaraCambiosSectores.h"
#include "Juego/Intendencia/MundoIntendencia.h"
#include "Juego/Mapa/CableDinamico.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Percepcion/Farolas.h"
#include "Juego/Armas/DetectorExplosion.h"
#include "Juego/Armas/LineasParedesRompibles.h"
#include "Juego/Registros/Registros.h"
#include "data/NodoDatos.h"
#include "sound/GestorSndFis.h"

// ---- The physical sound face ----------------------------------------------------------------------

uint32_t CaraSonidoFisicoJuego::Reproduce(GestorSndFis* gestor, uint32_t codigo, int32_t escenario, float volumen,
                                          float pan, int32_t grupo)
{
    return gestor ? gestor->Reproduce(codigo, escenario, volumen, pan, grupo) : 0u;
}

uint32_t CaraSonidoFisicoJuego::ReproduceEnPosicion(GestorSndFis* gestor, uint32_t codigo, const Vector3D& posicion,
                                                    int32_t escenario, float volumen, int32_t grupo, const char* nombre)
{
    const float p[3] = {posicion.x, posicion.y, posicion.z};
    return gestor ? gestor->ReproduceEnPosicion(codigo, p, escenario, volumen, grupo, nombre) : 0u;
}

int32_t CaraSonidoFisicoJuego::ReproduceRegistrado(GestorSndFis* gestor, uint32_t codigo, int32_t escenario,
                                                   float volumen, float pan, int32_t grupo)
{
    return gestor ? gestor->ReproduceRegistrado(codigo, escenario, volumen, pan, grupo) : 0;
}

int32_t CaraSonidoFisicoJuego::ReproduceEnPunto(GestorSndFis* gestor, uint32_t codigo, const Vector3D& posicion,
                                                int32_t escenario, float volumen, int32_t grupo)
{
    const float p[3] = {posicion.x, posicion.y, posicion.z};
    return gestor ? gestor->ReproduceEnPunto(codigo, p, escenario, volumen, grupo) : 0;
}

int32_t CaraSonidoFisicoJuego::ReproduceEnPuntos(GestorSndFis* gestor, uint32_t codigo, const Vector3D* posiciones,
                                                 int32_t cuenta, int32_t escenario, float volumen, int32_t grupo)
{
    if (!gestor || !posiciones || cuenta < 1) return 0;
    std::vector<float> puntos;
    try {
        puntos.resize(size_t(cuenta) * 3u);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (int32_t i = 0; i < cuenta; ++i) {
        puntos[size_t(i) * 3u] = posiciones[i].x;
        puntos[size_t(i) * 3u + 1u] = posiciones[i].y;
        puntos[size_t(i) * 3u + 2u] = posiciones[i].z;
    }
    return gestor->ReproduceEnPuntos(codigo, reinterpret_cast<const float(*)[3]>(puntos.data()), cuenta, escenario,
                                     volumen, grupo);
}

void CaraSonidoFisicoJuego::Para(GestorSndFis* gestor, int32_t manejador)
{
    if (gestor) gestor->Para(manejador);
}

void CaraSonidoFisicoJuego::SetVolumen(GestorSndFis* gestor, int32_t manejador, float volumen)
{
    if (gestor) gestor->SetVolumen(manejador, volumen);
}

void CaraSonidoFisicoJuego::SetFrecuencia(GestorSndFis* gestor, int32_t manejador, float factor)
{
    if (gestor) gestor->SetFrecuencia(manejador, factor);
}

void CaraSonidoFisicoJuego::SetPosicion(GestorSndFis* gestor, int32_t manejador, const Vector3D& posicion,
                                        int32_t escenario, float volumen)
{
    const float p[3] = {posicion.x, posicion.y, posicion.z};
    if (gestor) gestor->SetPosicion(manejador, p, escenario, volumen);
}

void CaraSonidoFisicoJuego::SetEscenarioVolumenPan(GestorSndFis* gestor, int32_t manejador, int32_t escenario,
                                                   float volumen, float pan)
{
    if (gestor) gestor->SetEscenarioVolumenPan(manejador, escenario, volumen, pan);
}

bool CaraSonidoFisicoJuego::IsRegistradoActivo(GestorSndFis* gestor, int32_t manejador)
{
    return gestor && gestor->IsSonidoRegistradoActivo(manejador);
}

void CaraSonidoFisicoJuego::ParaSonidoStatic(uint32_t clave) { ::ParaSonidoStatic(clave); }

int32_t CaraSonidoFisicoJuego::PrecargaSonido(GestorSndFis* gestor, uint32_t codigo)
{
    return gestor ? gestor->PrecargaSonido(codigo) : 1;
}

// ---- The explosions' sound and noise ----------------------------------------------------------------

void ServiciosEfectosJuego::ReproduceSonidoNombrado(const char* codigo, const Vector3D& posicion, int32_t escenario,
                                                    const char* nombre, float volumen)
{
    ::ReproduceSonidoNombrado(CodigoCuatroLetras(codigo), posicion, escenario, nombre, volumen);
}

void ServiciosEfectosJuego::EmiteRuido(const char* codigo, const Vector3D& posicion, PoligonoMapa* poligono,
                                       Bicho* bicho)
{
    ::EmiteRuido(CodigoCuatroLetras(codigo), posicion, poligono, bicho);
}

// ---- The manoeuvre graphs ---------------------------------------------------------------------------

int32_t LectorRailes::Lee(Mundo& mundo, const NodoDatos* seccion)
{
    if (!seccion || seccion->GetNumHijos() <= 0) return 0;
    auto* banco = new (std::nothrow) BancoGrafosManiobra;
    if (!banco) return 1;
    PonPropio(mundo.Gestores().GetGrafosManiobra(), banco);
    if (banco->Inicializa() != 0) return 1;
    return LeeGrafosManiobra(seccion, *banco);
}

Compor* ServiciosEfectosJuego::CreaComporBoteHumo() { return RegistroCompor::CreaPorNombre("ComporBoteHumo"); }

int32_t ServiciosEfectosJuego::InicializaComporBoteHumo(Compor* compor)
{
    return compor != nullptr ? compor->InicializaDefecto() : 1;
}

ObjetoMundo* ServiciosEfectosJuego::GetObjetoMundoBoteHumo(Compor* compor)
{
    auto* bote = dynamic_cast<ComporBoteHumo*>(compor);
    return bote != nullptr ? &bote->GetObjeto() : nullptr;
}

void ServiciosEfectosJuego::DestruyeCompor(Compor* compor) { delete compor; }

CableDinamico* ServiciosEfectosJuego::CreaCableDinamico(int32_t clave)
{
    auto* cable = new (std::nothrow) CableDinamico;
    if (cable != nullptr) cable->Inicializa(static_cast<uint32_t>(clave));
    return cable;
}

int32_t ServiciosEfectosJuego::GetClaveCable(const CableDinamico* cable)
{
    return cable != nullptr ? static_cast<int32_t>(cable->clave) : -1;
}

void ServiciosEfectosJuego::DestruyeCableDinamico(CableDinamico* cable) { delete cable; }

int32_t ServiciosEfectosJuego::GrabaCargaCableDinamico(int32_t direccion, CableDinamico* cable, FlujoGrabaCarga* flujo)
{
    return cable != nullptr ? cable->GrabaCarga(direccion, flujo) : 1;
}

// ---- Motors ---------------------------------------------------------------------------------------

namespace {

// The explosion's part as a motor contact: its radius and half height (as their bits), its centre
// and floor, and its kind.
ContactoMotor ContactoDeExplosion(const ParteExplosion& parte)
{
    ContactoMotor c;
    c.palabra1 = std::bit_cast<int32_t>(parte.radio);
    c.palabra2 = std::bit_cast<int32_t>(parte.semialtura);
    c.punto = {parte.x, parte.y, parte.z};
    c.poligono = parte.poligono;
    c.palabra3 = parte.tipo;
    return c;
}

}  // namespace

int32_t ServiciosEfectosJuego::GetEstadoMotor(const Motor* motor)
{
    return motor != nullptr ? const_cast<Motor*>(motor)->GetEstadoMovimiento() : MOV_PARADO;
}

void ServiciosEfectosJuego::AnadeContacto(Motor* motor, const ParteExplosion& parte, int32_t)
{
    const ContactoMotor c = ContactoDeExplosion(parte);
    if (motor != nullptr) motor->AnadeContacto(&c);
}

void ServiciosEfectosJuego::AnadeContactoDummy(Motor* motor, const ParteExplosion& parte, int32_t)
{
    const ContactoMotor c = ContactoDeExplosion(parte);
    if (motor != nullptr) motor->AnadeContactoB(&c);
}

Farola* ServiciosEfectosJuego::CreaFarola() { return new (std::nothrow) Farola; }

int32_t ServiciosEfectosJuego::LeeFarola(Farola* farola, const NodoDatos* nodo)
{
    if (!farola || farola->Lee(nodo) != 0) return 1;
    CaraCambiosSectores* cambios = GetCaraCambiosSectoresMundo();
    if (farola->GetPoligonoSuelo() && cambios) {
        cambios->PonFlagsSector(farola->GetPoligonoSuelo(), POLIGONO_FAROLA);
        cambios->QuitaFlagsSector(farola->GetPoligonoSuelo(), POLIGONO_TRANSITABLE);
    }
    return 0;
}

void ServiciosEfectosJuego::DestruyeFarola(Farola* farola) { delete farola; }

bool ServiciosEfectosJuego::IsFarolaCaida(const Farola* farola) { return !farola || farola->IsRota(); }

int32_t ServiciosEfectosJuego::GetEscenarioFarola(const Farola* farola) { return farola ? farola->GetEscenario() : -1; }

Vector3D ServiciosEfectosJuego::GetPosicionFarola(const Farola* farola)
{
    return farola ? farola->GetPosicion() : Vector3D{};
}

VolumenColision* ServiciosEfectosJuego::GetVolumenFarola(const Farola* farola)
{
    return farola ? const_cast<Farola*>(farola)->GetVolumen() : nullptr;
}

Luz* ServiciosEfectosJuego::GetLuzFarola(Farola* farola)
{
    return farola && farola->GetLuz().IsInicializada() ? &farola->GetLuz() : nullptr;
}

void ServiciosEfectosJuego::RecibeImpactoFarola(Farola* farola, const DescImpacto& impacto, uint32_t direccion,
                                                float fuerza)
{
    if (farola) farola->RecibeImpacto(impacto, direccion, fuerza);
}

int32_t ServiciosEfectosJuego::GrabaCargaFarola(int32_t direccion, Farola* farola, FlujoGrabaCarga* flujo)
{
    return farola ? farola->GrabaCarga(direccion, flujo) : 1;
}

DetectorExplosion* ServiciosEfectosJuego::CreaDetector() { return new (std::nothrow) DetectorExplosion; }

int32_t ServiciosEfectosJuego::LeeDetector(DetectorExplosion* detector, const NodoDatos* nodo)
{
    return detector ? detector->Lee(nodo) : 1;
}

void ServiciosEfectosJuego::DestruyeDetector(DetectorExplosion* detector) { delete detector; }

void ServiciosEfectosJuego::CompruebaDetector(DetectorExplosion* detector, const ParteExplosion& parte)
{
    if (detector) detector->CompruebaExplosion(parte);
}

int32_t ServiciosEfectosJuego::GrabaCargaDetector(int32_t direccion, DetectorExplosion* detector,
                                                  FlujoGrabaCarga* flujo)
{
    return detector ? detector->Serializa(direccion, flujo) : 1;
}

void ServiciosEfectosJuego::AplicaExplosionParedes(LineasParedesRompibles* paredes, const ParteExplosion& parte)
{
    if (paredes) paredes->AplicaExplosion(parte);
}

void ServiciosEfectosJuego::CreaEfectoExplosion(const Vector3D& punto, PoligonoMapa* poligono, int32_t tipo)
{
    ::CreaEfectoExplosion(punto, poligono, tipo);
}
