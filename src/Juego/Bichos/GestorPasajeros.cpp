#include "Juego/Bichos/GestorPasajeros.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"
#include "base/RegistroCaras.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

ServiciosPasajeros g_pasajerosNulos;
ServiciosPasajeros* g_pasajeros = nullptr;
bool HayPasajeros() { return g_pasajeros != nullptr; }
// Whether the installed face answers the operations of that part of the game.
bool Llena(const char* d) { return HayPasajeros() && g_pasajeros->IsParteLlena(d); }
const AltaGrupoCara ALTAS_PASAJEROS[] = {
    {"ServiciosPasajeros", "the seats, their occupancy records and the passenger parts of a cabin", "vehicles",
     [] { return Llena("vehicles"); }},
    {"ServiciosPasajeros", "the heading offset of a seated passenger's motor", "motors",
     [] { return Llena("motors"); }},
};

ServiciosPasajeros& P() { return GetServiciosPasajeros(); }

// A lying passenger's selection zone: a flat prism over this outline.
constexpr const char* CONTORNO_TUMBADO = "(-26 22) (-26 2) (32 2) (32 22)";
constexpr float ALTURA_TUMBADO = 30.0f;
// The marks around each saved record: the first four characters of the record kind's name.
constexpr char MARCA_ENTRANDO[4] = {'P', 'A', 'S', 'A'};
constexpr char MARCA_SALIENDO[4] = {'P', 'A', 'S', 'A'};
// The fewest bytes a saved record takes (marks, names as empty texts, values): counts beyond what
// the stream still holds are refused before anything is allocated.
constexpr uint64_t BYTES_MINIMOS_ENTRANDO = 4 + 5 + 5 + 16 + 4;
constexpr uint64_t BYTES_MINIMOS_SALIENDO = 4 + 5 + 28 + 4;

Habitaculo* CabinaDe(const Bicho* b) { return b != nullptr ? b->GetHabitaculo() : nullptr; }

template <class T>
T* Valor(NodoAnillo* n)
{
    return CLista<T*>::Valor(n);
}

// A record's count: one more tick played, one less left; whether it has come to its end.
template <class R>
bool Cuenta(R& r)
{
    ++r.transcurridos;
    return r.restantes-- <= 1;
}

// Whether a record's counts, as a save gives them back, can be played to the record's end without
// leaving 32 bits: ticks played from 0, ticks left above the lowest value (a record with one tick
// left or fewer ends at the next tick), and as many ticks left as ticks played can still count.
bool IsCuentaValida(int32_t transcurridos, int32_t restantes)
{
    return transcurridos >= 0 && restantes > INT32_MIN &&
           int64_t{transcurridos} + std::max(int64_t{restantes}, int64_t{1}) <= INT32_MAX;
}

// A record's mark; on loading, bytes that are not the mark fail as the stream does (the block is
// not what it claims to be).
int32_t GrabaCargaMarca(int32_t direccion, const char (&marca)[4], FlujoGrabaCarga* flujo)
{
    char bytes[4] = {marca[0], marca[1], marca[2], marca[3]};
    if (GrabaCargaBytes(flujo, direccion, bytes, 4) != 0) return 1;
    return direccion == CARGA && std::memcmp(bytes, marca, 4) != 0 ? 1 : 0;
}

// A bicho by name; on loading a name that finds no bicho fails as the stream does.
int32_t GrabaCargaBichoNombrado(int32_t direccion, Bicho** bicho, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaBicho(direccion, bicho, flujo) != 0) return 1;
    return direccion == CARGA && *bicho == nullptr ? 1 : 0;
}

}  // namespace

void PonServiciosPasajeros(ServiciosPasajeros* servicios) { g_pasajeros = servicios; }
bool IsServiciosPasajerosLlenos(const char* dueno) { return Llena(dueno); }
ServiciosPasajeros& GetServiciosPasajeros() { return g_pasajeros != nullptr ? *g_pasajeros : g_pasajerosNulos; }

// ---- Configuration and owner ----------------------------------------------------------------

int32_t GestorPasajeros::Inicializa(const NodoDatos* nodo)
{
    Libera();
    dueno = nullptr;
    posDiferenciada = tumbados = ordenadosPorArriba = actualizado = 0;
    if (nodo == nullptr) return 1;
    posDiferenciada = nodo->GetBool("POS_PASAJEROS_DIFERENCIADA", false) ? 1 : 0;
    tumbados = nodo->GetBool("PASAJEROS_TUMBADOS", false) ? 1 : 0;
    ordenadosPorArriba = nodo->GetBool("PASAJEROS_ORDENADOS_POR_ARRIBA", false) ? 1 : 0;
    configurado = 1;
    return 0;
}

int32_t GestorPasajeros::SetDueno(Bicho* bicho)
{
    if (bicho == nullptr || !bicho->IsCargado() || bicho->GetHabitaculo() == nullptr) return 1;
    dueno = bicho;
    return 0;
}

void GestorPasajeros::Libera()
{
    if (configurado != 0) {
        entrando.VaciaLiberando();
        saliendo.VaciaLiberando();
        configurado = 0;
    }
    entrando.Vacia();
    saliendo.Vacia();
}

// ---- Placing one passenger --------------------------------------------------------------------

void GestorPasajeros::TomaPosicionDueno(Bicho* pasajero)
{
    if (dueno == nullptr) return;
    pasajero->PonPosicion(dueno->GetPosicion());
    pasajero->SetAngulo(dueno->GetAngulo());
}

void GestorPasajeros::ElevaPasajero(Bicho* pasajero)
{
    const Bicho* vehiculo = pasajero->GetVehiculo();
    if (vehiculo == nullptr || vehiculo->GetVolumenColision() == nullptr) return;
    const Vector3D& p = pasajero->GetPosicion();
    pasajero->SetPosAnimForzada({p.x, p.y, p.z + vehiculo->GetVolumenColision()->GetAltura()});
}

void GestorPasajeros::Sienta(Bicho* pasajero, PlazaHabitaculo* plaza, int32_t opcion)
{
    ServiciosPasajeros& s = P();
    s.ActualizaGraficoPasajero(CabinaDe(dueno), pasajero);
    s.TerminaTransicion(pasajero->GetPasajero(), opcion);
    const bool muestra = s.MuestraPasajero(plaza);
    if (muestra) {
        if (tumbados != 0) {
            pasajero->SetVolSeleccionPoligono(ALTURA_TUMBADO, CONTORNO_TUMBADO);
            if (FormaVolumen* zona = pasajero->GetZonaSeleccion()) {
                const Vector3D d = s.GetVectorTumbado(plaza);
                const Vector3D& p = pasajero->GetPosicion();
                zona->SetPosicion(p.x + d.x, p.y + d.y, p.z + d.z, zona->alturaDueno);
            }
        }
        if (ordenadosPorArriba != 0) ElevaPasajero(pasajero);
    }
    pasajero->SetVisible(muestra ? 1 : 0);
    if (muestra) pasajero->PonAnimacion(s.GetAnimacionSentado(plaza), -1.0f, 1.0f);
    TomaPosicionDueno(pasajero);
}

void GestorPasajeros::BajaPasajero(Bicho* pasajero, int32_t plaza, bool quitaForzada)
{
    P().Baja(pasajero->GetPasajero());
    P().VaciaPlaza(CabinaDe(dueno), pasajero, plaza);
    pasajero->PosePonPar(0, 0);
    pasajero->SetGiroModelo(0);
    pasajero->SetVisible(1);
    if (quitaForzada && ordenadosPorArriba != 0) pasajero->QuitaPosAnimForzada();
}

PoligonoMapa* GestorPasajeros::PoligonoEn(const Vector3D& punto) const
{
    if (dueno == nullptr || dueno->GetPoligono() == nullptr || dueno->GetPoligono()->geometria == nullptr)
        return nullptr;
    return dueno->GetPoligono()->geometria->GetPoligonoDestino(dueno->GetPosicion(), punto, dueno->GetPoligono());
}

// ---- Notices ----------------------------------------------------------------------------------

int32_t GestorPasajeros::AsientaPasajero(const AvisoAsiento* aviso, int32_t opcion)
{
    ServiciosPasajeros& s = P();
    if (aviso == nullptr || aviso->ocupacion == nullptr || s.IsEntrando(aviso->ocupacion)) return 1;
    PlazaHabitaculo* plaza = s.GetPlaza(aviso->ocupacion);
    Bicho* pasajero = s.GetPasajero(aviso->ocupacion);
    if (plaza == nullptr || pasajero == nullptr) return 1;
    if (actualizado == 0 || aviso->animado == 0) {
        Sienta(pasajero, plaza, opcion);
        return 0;
    }
    int32_t animacion = -1;
    if (!s.GetAnimacionEntrada(plaza, aviso->tipoEntrada, animacion)) {
        Sienta(pasajero, plaza, 0);
        return 1;
    }
    auto* registro = new PasajeroEntrando{dueno,
                                          pasajero,
                                          s.GetNumeroPlaza(aviso->ocupacion),
                                          0,
                                          pasajero->GetFramesAnimacion(animacion),
                                          aviso->tipoEntrada};
    if (!entrando.Anade(registro)) {
        delete registro;
        return 1;
    }
    s.SetEntrando(aviso->ocupacion, true);
    TomaPosicionDueno(pasajero);
    pasajero->PonAnimacion(animacion, -1.0f, 1.0f);
    if (ordenadosPorArriba != 0) ElevaPasajero(pasajero);
    return 0;
}

int32_t GestorPasajeros::ProcesaBajada(const AvisoBajada* aviso)
{
    if (aviso == nullptr || aviso->pasajero == nullptr) return 1;
    if (aviso->entrando != 0) return CancelaEntrada(*aviso);
    return Desmonta(*aviso);
}

int32_t GestorPasajeros::CancelaEntrada(const AvisoBajada& aviso)
{
    for (NodoAnillo* n = entrando.GetPrimero(); n != entrando.GetCabeza(); n = n->siguiente) {
        PasajeroEntrando* r = Valor<PasajeroEntrando>(n);
        if (r->pasajero != aviso.pasajero) continue;
        if (ordenadosPorArriba != 0) r->pasajero->QuitaPosAnimForzada();
        P().Baja(r->pasajero->GetPasajero());
        P().LiberaPlaza(CabinaDe(dueno), r->pasajero, r->plaza);
        entrando.QuitaNodo(n);
        delete r;
        return 0;
    }
    return 1;
}

int32_t GestorPasajeros::Desmonta(const AvisoBajada& aviso)
{
    Bicho* pasajero = aviso.pasajero;
    if (aviso.conSalida != 0 && aviso.animado != 0) {
        auto* registro = new PasajeroSaliendo{
            pasajero, aviso.plaza, aviso.salida, aviso.angulo, 0, pasajero->GetFramesAnimacion(aviso.animacionSalida)};
        TomaPosicionDueno(pasajero);
        pasajero->PonAnimacion(aviso.animacionSalida, -1.0f, 1.0f);
        pasajero->SetGiroModelo(0);
        pasajero->SetVisible(1);
        if (ordenadosPorArriba != 0) ElevaPasajero(pasajero);
        if (!saliendo.Anade(registro)) delete registro;
        return 1;
    }
    if (aviso.conSalida != 0) {
        PoligonoMapa* suelo = PoligonoEn(aviso.salida);
        if (suelo == nullptr) return 1;
        pasajero->PonPosicion({aviso.salida.x, aviso.salida.y, suelo->GetAlturaEn(aviso.salida.x, aviso.salida.y)});
        pasajero->SetPoligono(suelo);
        pasajero->SetAngulo(aviso.angulo);
    }
    BajaPasajero(pasajero, aviso.plaza, true);
    return 1;
}

// ---- Per tick ---------------------------------------------------------------------------------

void GestorPasajeros::Actualiza()
{
    ServiciosPasajeros& s = P();
    actualizado = 1;
    for (NodoAnillo* n = entrando.GetPrimero(); n != entrando.GetCabeza();) {
        NodoAnillo* siguiente = n->siguiente;
        PasajeroEntrando* r = Valor<PasajeroEntrando>(n);
        if (Cuenta(*r)) {
            OcupacionPlaza* ocupacion = s.GetOcupacion(CabinaDe(r->vehiculo), r->plaza);
            PlazaHabitaculo* plaza = ocupacion != nullptr ? s.GetPlaza(ocupacion) : nullptr;
            if (plaza != nullptr) {
                Sienta(r->pasajero, plaza, 0);
                s.SetEntrando(ocupacion, false);
            }
            entrando.QuitaNodo(n);
            delete r;
        }
        n = siguiente;
    }
    for (NodoAnillo* n = saliendo.GetPrimero(); n != saliendo.GetCabeza();) {
        NodoAnillo* siguiente = n->siguiente;
        PasajeroSaliendo* r = Valor<PasajeroSaliendo>(n);
        if (Cuenta(*r)) {
            if (PoligonoMapa* suelo = PoligonoEn(r->destino)) {
                r->pasajero->PonPosicion({r->destino.x, r->destino.y, suelo->GetAlturaEn(r->destino.x, r->destino.y)});
                r->pasajero->SetPoligono(suelo);
                r->pasajero->SetAngulo(r->angulo);
                BajaPasajero(r->pasajero, r->plaza, false);
            }
            if (ordenadosPorArriba != 0) r->pasajero->QuitaPosAnimForzada();
            saliendo.QuitaNodo(n);
            delete r;
        }
        n = siguiente;
    }
    if (IsSinPendientes()) ColocaPasajeros();
}

void GestorPasajeros::ColocaPasajeros()
{
    Habitaculo* cabina = CabinaDe(dueno);
    if (cabina == nullptr) return;
    ServiciosPasajeros& s = P();
    for (int32_t i = 0; OcupacionPlaza* o = s.GetOcupacionPasajero(cabina, i); ++i) {
        Bicho* p = s.GetPasajero(o);
        if (p == nullptr) continue;
        Vector3D lugar = dueno->GetPosicion();
        PoligonoMapa* suelo = dueno->GetPoligono();
        uint32_t rumbo = dueno->GetAngulo();
        if (posDiferenciada != 0) {
            const PlazaHabitaculo* plaza = s.GetPlaza(o);
            const Punto2D d = s.GetDesplazamiento(plaza);
            const float a = UnidadesARadianes(static_cast<int32_t>(dueno->GetAngulo()));
            const float c = std::cos(a), sn = std::sin(a);
            lugar.x += c * d.x - sn * d.y;
            lugar.y += sn * d.x + c * d.y;
            suelo = PoligonoEn(lugar);
            rumbo += s.GetAnguloPlaza(plaza);
        }
        if (p->GetEscenario() == dueno->GetEscenario()) {
            p->PonPosicion(lugar);
            p->SetPoligono(suelo);
            p->SetAngulo(rumbo + (p->GetMotor() != nullptr ? s.GetAnguloExtra(p->GetMotor()) : 0));
        } else {
            p->Desplaza(lugar, rumbo, dueno->GetEscenario(), suelo, 0);
        }
    }
}

// ---- Save -------------------------------------------------------------------------------------

int32_t GestorPasajeros::SerializaEntrando(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = entrando.GetCuenta();
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion == CARGA) {
        if (cuenta < 0 || static_cast<uint64_t>(cuenta) > flujo->GetRestantes() / BYTES_MINIMOS_ENTRANDO) return 1;
        for (int32_t i = 0; i < cuenta; ++i) {
            auto* r = new PasajeroEntrando;
            if (!entrando.Anade(r)) {
                delete r;
                return 1;
            }
        }
    }
    for (NodoAnillo* n = entrando.GetPrimero(); n != entrando.GetCabeza(); n = n->siguiente) {
        PasajeroEntrando* r = Valor<PasajeroEntrando>(n);
        if (GrabaCargaMarca(direccion, MARCA_ENTRANDO, flujo) != 0) return 1;
        const bool nombres = GrabaCargaBichoNombrado(direccion, &r->vehiculo, flujo) == 0 &&
                             GrabaCargaBichoNombrado(direccion, &r->pasajero, flujo) == 0;
        if (nombres &&
            (GrabaCargaValor(direccion, &r->plaza, flujo) || GrabaCargaValor(direccion, &r->transcurridos, flujo) ||
             GrabaCargaValor(direccion, &r->restantes, flujo) || GrabaCargaValor(direccion, &r->filaEntrada, flujo)))
            return 1;
        if (direccion == CARGA && nombres && !IsCuentaValida(r->transcurridos, r->restantes)) return 1;
        if (GrabaCargaMarca(direccion, MARCA_ENTRANDO, flujo) != 0 || !nombres) return 1;
    }
    return 0;
}

int32_t GestorPasajeros::SerializaSaliendo(int32_t direccion, FlujoGrabaCarga* flujo)
{
    int32_t cuenta = saliendo.GetCuenta();
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (direccion == CARGA) {
        if (cuenta < 0 || static_cast<uint64_t>(cuenta) > flujo->GetRestantes() / BYTES_MINIMOS_SALIENDO) return 1;
        for (int32_t i = 0; i < cuenta; ++i) {
            auto* r = new PasajeroSaliendo;
            if (!saliendo.Anade(r)) {
                delete r;
                return 1;
            }
        }
    }
    for (NodoAnillo* n = saliendo.GetPrimero(); n != saliendo.GetCabeza(); n = n->siguiente) {
        PasajeroSaliendo* r = Valor<PasajeroSaliendo>(n);
        if (GrabaCargaMarca(direccion, MARCA_SALIENDO, flujo) != 0) return 1;
        const bool nombre = GrabaCargaBichoNombrado(direccion, &r->pasajero, flujo) == 0;
        if (nombre &&
            (GrabaCargaValor(direccion, &r->plaza, flujo) || GrabaCargaValor(direccion, &r->destino.x, flujo) ||
             GrabaCargaValor(direccion, &r->destino.y, flujo) || GrabaCargaValor(direccion, &r->destino.z, flujo) ||
             GrabaCargaValor(direccion, &r->angulo, flujo) || GrabaCargaValor(direccion, &r->transcurridos, flujo) ||
             GrabaCargaValor(direccion, &r->restantes, flujo)))
            return 1;
        if (direccion == CARGA && nombre && !IsCuentaValida(r->transcurridos, r->restantes)) return 1;
        if (GrabaCargaMarca(direccion, MARCA_SALIENDO, flujo) != 0 || !nombre) return 1;
    }
    return 0;
}

int32_t GestorPasajeros::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        // Whatever the manager held gives way to what is read.
        configurado = 1;
        Libera();
        dueno = nullptr;
        posDiferenciada = tumbados = ordenadosPorArriba = actualizado = 0;
    }
    if (GrabaCargaValor(direccion, &configurado, flujo) != 0) {
        if (direccion == CARGA) configurado = 0;
        return 1;
    }
    if (configurado == 0) return 0;
    const bool bien = GrabaCargaBichoNombrado(direccion, &dueno, flujo) == 0 &&
                      SerializaEntrando(direccion, flujo) == 0 && SerializaSaliendo(direccion, flujo) == 0 &&
                      GrabaCargaValor(direccion, &posDiferenciada, flujo) == 0 &&
                      GrabaCargaValor(direccion, &tumbados, flujo) == 0 &&
                      GrabaCargaValor(direccion, &ordenadosPorArriba, flujo) == 0;
    if (bien) return 0;
    // A load that stops half-way leaves nothing half-read. A save that fails leaves the live
    // manager as it was: the passengers in mid-boarding still finish.
    if (direccion == CARGA) {
        Libera();
        dueno = nullptr;
    }
    return 1;
}
