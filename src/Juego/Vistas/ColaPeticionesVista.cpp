#include "Juego/Vistas/ColaPeticionesVista.h"

#include <cstring>
#include <vector>

#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/Peaton/SoportesPeaton.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "Juego/Vistas/GestorVisores.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

CaraEntornoPeticiones g_EntornoPeticionesVacio;

// The main flag word's bits of a dead or disabled entity.
constexpr uint32_t ENTIDAD_MUERTA_O_INHABILITADA = 0x21;
// The behaviour kinds that have a target.
constexpr int32_t KIND_VENTANA = 1, KIND_PUERTA = 2, KIND_ESCALERA = 3, KIND_ACCESO_ESCALERA = 54,
                  KIND_ENLAZADO_70 = 70, KIND_ENLAZADO_122 = 122, KIND_PASO_105 = 105;
constexpr float ALTURA_PASO = 60.0f;
constexpr float ALTURA_DUMMY = 25.0f;
// A saved sub-interface name.
constexpr uint32_t TAM_NOMBRE_SUBINTERFAZ = 40;

float Grados(uint32_t binario) { return float(double(binario) * 360.0 / 4294967296.0); }

bool MuertoOInhabilitado(const Bicho* b) { return b && b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTA_O_INHABILITADA); }

int32_t VistaCercana(int32_t escenario, uint32_t giro)
{
    ListaEscenarios* lista = g_Mundo ? g_Mundo->Gestores().GetEscenarios().get() : nullptr;
    Escenario* e =
        lista && escenario >= 0 && escenario < lista->GetNumEscenarios() ? lista->GetEscenario(escenario) : nullptr;
    return e ? e->GetVistaCercana(Grados(giro)) : -1;
}

}  // namespace

// ---- The environment's defaults ----

bool CaraEntornoPeticiones::IsComandoLocal(const Bicho* bicho)
{
    if (!bicho) return false;
    ServiciosConsultasBicho& s = GetServiciosConsultasBicho();
    return !s.IsDuenosPersonajes() || bicho->GetBandoActual() == s.GetBandoDuenos();
}

int32_t CaraEntornoPeticiones::GetEscenarioPoligono(const PoligonoMapa* poligono)
{
    return GetIndiceEscenarioPoligono(poligono);
}

int32_t CaraEntornoPeticiones::GetEscenarioAlias(int32_t escenario) { return ::GetEscenarioAlias(escenario); }

void CaraEntornoPeticiones::BuscaDireccionLibreEnEscena(const Vector3D& punto, PoligonoMapa* poligono, uint32_t& giro,
                                                        uint32_t& inclinacion)
{
    ::BuscaDireccionLibreEnEscena(PosMundo{punto.x, punto.y, punto.z, poligono}, giro, inclinacion);
}

void CaraEntornoPeticiones::BuscaAnguloLibre(const Vector3D& punto, PoligonoMapa* poligono, uint32_t& giro,
                                             uint32_t inclinacion)
{
    uint32_t giroLibre = giro, inclinacionLibre = inclinacion;
    ::BuscaAnguloLibre(PosMundo{punto.x, punto.y, punto.z, poligono}, giro, inclinacion, giroLibre, inclinacionLibre);
    giro = giroLibre;
}

bool CaraEntornoPeticiones::GetSalidaPaso(const Bicho* paso, Vector3D& posicion, PoligonoMapa*& poligono,
                                          uint32_t& angulo)
{
    if (!paso) return false;
    switch (paso->GetTipoCompor()) {
    case KIND_VENTANA: {
        const DatosVentana* v = DatosDeVentana(paso);
        if (!v) return false;
        posicion = {v->salida.x, v->salida.y, v->salida.z};
        poligono = v->salida.poligono;
        angulo = v->angulo;
        return true;
    }
    case KIND_PUERTA: {
        const auto* d = static_cast<const DatosPuerta*>(paso->GetDatosTipo());
        if (!d) return false;
        posicion = d->posicionSalida;
        poligono = d->poligonoSalida;
        angulo = d->anguloSalida;
        return true;
    }
    default: {
        SalidaPaso salida;
        if (!::GetSalidaPaso(paso, salida)) return false;
        posicion = {salida.posicion.x, salida.posicion.y, salida.posicion.z};
        poligono = salida.posicion.poligono;
        angulo = salida.angulo;
        return true;
    }
    }
}

bool CaraEntornoPeticiones::GetPosicionDummy(const Bicho* bicho, Vector3D& posicion)
{
    const Dummy* dummy = bicho ? bicho->GetDummy() : nullptr;
    PoligonoMapa* poligono = nullptr;
    return dummy && dummy->GetPosicion(posicion, poligono);
}

// ---- The queue ----

CaraEntornoPeticiones* ColaPeticionesVista::Entorno = nullptr;

CaraEntornoPeticiones& ColaPeticionesVista::Env() { return Entorno ? *Entorno : g_EntornoPeticionesVacio; }

ColaPeticionesVista::ColaPeticionesVista(GestorVisores* gestor) : Gestor(gestor) {}

ColaPeticionesVista::~ColaPeticionesVista() { Libera(); }

int32_t ColaPeticionesVista::Inicializa()
{
    Libera();
    Actual = PeticionVista{};
    Anterior = PeticionVista{};
    Activo = 0;
    VentanaMostrada = 0;
    SiguienteId = 0;
    GiroGuardado = InclinacionGuardada = 0;
    Peticiones.clear();
    Inicializado = Env().CreaVentanaInfo(ID_VENTANA_INFO) ? 1 : 0;
    return Inicializado ? 0 : 1;
}

// The character a request of type 6 or 7 shows with the info window: the one watched, which the
// binoculars hand over as the request's data, else the request's own character.
Bicho* ColaPeticionesVista::Mostrado(const PeticionVista& p)
{
    return (p.Tipo == 6 || p.Tipo == 7) && p.Dato.Get() ? p.Dato.Get() : p.bicho.Get();
}

void ColaPeticionesVista::Libera()
{
    if (Inicializado) {
        if (VentanaMostrada) OcultaVentana(Mostrado(Actual));
        Env().DestruyeVentanaInfo();
        Inicializado = 0;
    }
    Peticiones.clear();
}

void ColaPeticionesVista::OcultaVentana(Bicho* bicho)
{
    if (!VentanaMostrada) return;
    Env().QuitaVentanaInfo();
    VentanaMostrada = 0;
    if (bicho) bicho->QuitaFlagsPintado(FLAG_PINTADO_INFO);
}

bool ColaPeticionesVista::Iguales(const PeticionVista& a, const PeticionVista& b)
{
    if (a.EsBicho != b.EsBicho) return false;
    if (a.EsBicho) return a.bicho.Get() == b.bicho.Get();
    return a.posicion.x == b.posicion.x && a.posicion.y == b.posicion.y && a.posicion.z == b.posicion.z &&
           a.poligono == b.poligono && a.escenario == b.escenario && a.giro == b.giro &&
           a.inclinacion == b.inclinacion && a.zoom == b.zoom;
}

void ColaPeticionesVista::TerminaMuestra(Bicho* bicho)
{
    // Only the queue's own show closes the inset: a scene a script opened there stays.
    if (Activo && Gestor) Gestor->CierraDrama();
    Activo = 0;
    OcultaVentana(bicho);
}

void ColaPeticionesVista::TerminaActual()
{
    if (Actual.Tipo == 6 || Actual.Tipo == 7) OcultaVentana(Mostrado(Actual));
    Anterior = Actual;
    Actual.Id = -1;
}

int32_t ColaPeticionesVista::Anade(Bicho* bicho, int32_t tipo, Bicho* dato)
{
    CaraEntornoPeticiones& e = Env();
    if (!bicho || !e.IsComandoLocal(bicho)) return -1;
    PeticionVista p;
    p.Tipo = tipo;
    p.EsBicho = 1;
    p.bicho.Enlaza(bicho);
    p.subInterfaz = e.BuscaSubInterfaz(bicho);
    p.Dato.Enlaza(tipo == 5 ? nullptr : dato);
    // The placing looks at the queue as it is once the equal requests are gone.
    const PeticionVista* primera = nullptr;
    for (const PeticionVista& q : Peticiones)
        if (!Iguales(q, p)) {
            primera = &q;
            break;
        }
    bool alFrente = false, alFinal = false;
    if (tipo >= 5 && tipo <= 7) {
        alFrente = true;
    } else if (tipo >= 1 && tipo <= 4 && p.subInterfaz && e.IsComandoLocal(e.GetBichoSubInterfaz(p.subInterfaz))) {
        if (!primera || primera->subInterfaz != e.GetSubInterfazActual())
            alFrente = true;
        else
            alFinal = true;
    }
    // The queue does not grow at the back while it is walked: the poster is told, nothing is
    // removed and the identifier is not spent on a request that was never queued.
    if (alFinal && Iterando > 0) return -1;
    p.Id = SiguienteId++;
    QuitaIguales(p);
    if (alFrente) Peticiones.push_front(p);
    if (alFinal) Peticiones.push_back(p);
    return p.Id;
}

int32_t ColaPeticionesVista::AnadePosicion(Bicho* bicho, const PosicionVista& posicion, int32_t tipo)
{
    CaraEntornoPeticiones& e = Env();
    if (tipo != 8 || !bicho || !e.IsComandoLocal(bicho)) return -1;
    PeticionVista p;
    p.Tipo = 8;
    p.Id = SiguienteId++;
    p.EsBicho = 0;
    p.posicion = posicion.posicion;
    p.poligono = posicion.poligono;
    p.escenario = posicion.escenario >= 0 ? e.GetEscenarioAlias(posicion.escenario) : posicion.escenario;
    p.giro = posicion.giro;
    p.inclinacion = posicion.inclinacion;
    p.zoom = posicion.zoom;
    QuitaIguales(p);
    Peticiones.push_front(p);
    return p.Id;
}

void ColaPeticionesVista::QuitaPeticion(int32_t id)
{
    Peticiones.remove_if([id](const PeticionVista& p) { return p.Id == id; });
    if (Actual.Id != -1 && Actual.Id == id) TerminaActual();
}

void ColaPeticionesVista::QuitaIguales(const PeticionVista& peticion)
{
    bool actual = false;
    for (auto it = Peticiones.begin(); it != Peticiones.end();) {
        if (Iguales(*it, peticion)) {
            if (Actual.Id != -1 && it->Id == Actual.Id) actual = true;
            it = Peticiones.erase(it);
        } else {
            ++it;
        }
    }
    if (actual) TerminaActual();
}

int32_t ColaPeticionesVista::GetTipoPasoPendiente(const Bicho* bicho) const
{
    if (bicho == nullptr) return 0;
    for (const int32_t tipo : {1, 2, 4, 3})
        for (const PeticionVista& p : Peticiones)
            if (p.EsBicho && p.Tipo == tipo && p.bicho.Get() == bicho) return tipo;
    return 0;
}

void ColaPeticionesVista::QuitaPeticionesBicho(const Bicho* bicho, int32_t tipo)
{
    if (bicho == nullptr) return;
    bool actual = false;
    for (auto it = Peticiones.begin(); it != Peticiones.end();) {
        if (it->EsBicho && it->Tipo == tipo && it->bicho.Get() == bicho) {
            if (Actual.Id != -1 && it->Id == Actual.Id) actual = true;
            it = Peticiones.erase(it);
        } else {
            ++it;
        }
    }
    if (actual) TerminaActual();
}

void ColaPeticionesVista::AdelantaPeticion(const SubInterfaz* subInterfaz, int32_t tipo)
{
    PeticionVista ultima;
    bool hay = false;
    for (auto it = Peticiones.begin(); it != Peticiones.end();) {
        if (it->subInterfaz == subInterfaz && it->Tipo == tipo) {
            ultima = *it;
            hay = true;
            it = Peticiones.erase(it);
        } else {
            ++it;
        }
    }
    if (hay) Peticiones.push_front(ultima);
}

// ---- Targets ----

bool ColaPeticionesVista::CalculaObjetivoPaso(const PeticionVista& peticion, ObjetivoVista& objetivo)
{
    CaraEntornoPeticiones& e = Env();
    const Bicho* dato = peticion.Dato.Get();
    if (!dato) return false;
    uint32_t angulo = 0;
    float altura = ALTURA_PASO;
    objetivo.inclinacion = GRADOS_10;
    switch (dato->GetTipoCompor()) {
    case KIND_VENTANA:
        if (!e.GetSalidaPaso(dato, objetivo.posicion, objetivo.poligono, angulo)) return false;
        if (peticion.Tipo == 1) {
            const uint32_t rumbo = peticion.bicho ? peticion.bicho->GetAngulo() : 0;
            objetivo.giro = angulo + rumbo - dato->GetAngulo() + GRADOS_90;
            objetivo.inclinacion = GRADOS_5;
        } else {
            objetivo.giro = angulo + GRADOS_180 + GRADOS_90;
        }
        break;
    case KIND_PUERTA:
        if (!e.GetSalidaPaso(dato, objetivo.posicion, objetivo.poligono, angulo)) return false;
        objetivo.giro = angulo + GRADOS_180;
        break;
    case KIND_ESCALERA:
        if (!e.GetSalidaPaso(dato, objetivo.posicion, objetivo.poligono, angulo)) return false;
        objetivo.giro = angulo + GRADOS_180 + GRADOS_90;
        break;
    case KIND_ENLAZADO_70:
    case KIND_ENLAZADO_122: {
        const Bicho* enlazado = e.GetObjetoEnlazado(dato);
        if (!enlazado) return false;
        objetivo.posicion = enlazado->GetPosicion();
        objetivo.poligono = enlazado->GetPoligono();
        objetivo.giro = enlazado->GetAngulo() + GRADOS_180 + GRADOS_90;
        break;
    }
    case KIND_ACCESO_ESCALERA: {
        // The access point's own ladder, as its behaviour links it, seen from above: from the
        // ladder's exit raised by the height the ladder climbs.
        ServiciosSoportePeaton& soportes = GetServiciosSoportePeaton();
        bool arriba = false;
        const Bicho* escalera = soportes.GetEscalaDeAcceso(dato, arriba);
        const DatosEscalaMotor* datosEscalera = escalera ? soportes.GetDatosEscala(escalera) : nullptr;
        if (!datosEscalera || !e.GetSalidaPaso(escalera, objetivo.posicion, objetivo.poligono, angulo)) return false;
        objetivo.giro = angulo;
        objetivo.inclinacion = GRADOS_90;
        altura = datosEscalera->altura;
        break;
    }
    case KIND_PASO_105: {
        const Bicho* enlazado = e.IsPasoActivo(dato) ? e.GetObjetoEnlazado(dato) : nullptr;
        if (!enlazado || !e.GetSalidaPaso(enlazado, objetivo.posicion, objetivo.poligono, angulo)) return false;
        objetivo.giro = angulo + GRADOS_180;
        break;
    }
    default: return false;
    }
    if (!objetivo.poligono) return false;
    objetivo.posicion.z += altura;
    return true;
}

// ---- Showing ----

void ColaPeticionesVista::MuestraObjetivo(const ObjetivoVista& objetivo, float zoom, int32_t mira)
{
    if (!Gestor) return;
    PeticionDrama d;
    d.escenario = Env().GetEscenarioPoligono(objetivo.poligono);
    d.punto[0] = objetivo.posicion.x;
    d.punto[1] = objetivo.posicion.y;
    d.punto[2] = objetivo.posicion.z;
    d.zoom = zoom;
    d.vista = -1;
    d.inclinacion = Grados(objetivo.inclinacion);
    d.giro = Grados(objetivo.giro);
    Gestor->CreaDrama(d);
    Activo = 1;
    Gestor->SetMiraDrama(mira);
}

void ColaPeticionesVista::ColocaObjetivo(const ObjetivoVista& objetivo, float zoom)
{
    if (!Gestor) return;
    PeticionDrama d;
    d.escenario = Env().GetEscenarioPoligono(objetivo.poligono);
    d.punto[0] = objetivo.posicion.x;
    d.punto[1] = objetivo.posicion.y;
    d.punto[2] = objetivo.posicion.z;
    d.zoom = zoom;
    d.limitado = 0;
    d.vista = -1;
    d.inclinacion = Grados(objetivo.inclinacion);
    d.giro = Grados(objetivo.giro);
    Gestor->SetDrama(d);
}

void ColaPeticionesVista::MuestraPaso()
{
    CaraEntornoPeticiones& e = Env();
    ObjetivoVista o;
    if (!CalculaObjetivoPaso(Actual, o)) return;
    uint32_t giro = 0, inclinacion = 0;
    if (e.IsModoInterfaz())
        e.GetDesplazamientoCompartido(giro, inclinacion);
    else if (Actual.subInterfaz)
        e.GetDesplazamientosCamara(Actual.subInterfaz, giro, inclinacion);
    o.giro += giro;
    o.inclinacion += inclinacion;
    if (Activo && Actual.Id == Anterior.Id)
        ColocaObjetivo(o, 1.0f);
    else
        MuestraObjetivo(o, 1.0f, Actual.Tipo == 1 ? 1 : 0);
}

void ColaPeticionesVista::MuestraSeguimiento()
{
    if (Activo) return;
    const Bicho* b = Actual.bicho.Get();
    if (!b) return;
    const Bicho* lugar = b->GetPortador() ? b->GetPortador() : b;
    CaraEntornoPeticiones& e = Env();
    ObjetivoVista o;
    o.posicion = lugar->GetPosicion();
    o.poligono = lugar->GetPoligono();
    o.inclinacion = GRADOS_45;
    o.giro = b->GetAngulo() + GRADOS_90;
    if (!o.poligono) return;
    if (!e.PermiteSubjetiva(e.GetEscenarioPoligono(o.poligono)))
        e.BuscaDireccionLibreEnEscena(o.posicion, o.poligono, o.giro, o.inclinacion);
    else
        e.BuscaAnguloLibre(o.posicion, o.poligono, o.giro, o.inclinacion);
    MuestraObjetivo(o, 1.0f, 0);
}

void ColaPeticionesVista::MuestraInfo()
{
    Bicho* b = Mostrado(Actual);
    if (!b || !Gestor) return;
    CaraEntornoPeticiones& e = Env();
    ObjetivoVista o;
    o.poligono = b->GetPoligono();
    if (Actual.Tipo == 6) {
        o.posicion = b->GetPosicion();
        if (b->GetVolumenColision()) o.posicion.z += b->GetVolumenColision()->GetAltura();
    } else {
        if (!e.GetPosicionDummy(b, o.posicion)) return;
        o.posicion.z += ALTURA_DUMMY;
    }
    if (!o.poligono) return;
    if (Activo) {
        PeticionDrama d;
        d.escenario = e.GetEscenarioPoligono(o.poligono);
        d.punto[0] = o.posicion.x;
        d.punto[1] = o.posicion.y;
        d.punto[2] = o.posicion.z;
        d.zoom = 1.0f;
        d.vista = VistaCercana(d.escenario, GiroGuardado);
        d.inclinacion = Grados(InclinacionGuardada);
        d.giro = Grados(GiroGuardado);
        Gestor->SetDrama(d);
        return;
    }
    int32_t giro = 0, inclinacion = 0;
    if (V_Visor* principal = Gestor->GetVisorActivo()) {
        principal->GetAnguloGiro(giro);
        principal->GetAnguloInclinacion(inclinacion);
    }
    GiroGuardado = uint32_t(giro);
    InclinacionGuardada = uint32_t(inclinacion);
    o.giro = GiroGuardado;
    o.inclinacion = InclinacionGuardada;
    MuestraObjetivo(o, 1.0f, 1);
    if (!Inicializado) return;
    V_Visor* drama = Gestor->GetVisorDrama();
    if (drama) {
        const GERect& r = drama->GetRect();
        e.SituaVentanaInfo(r.x - 1, r.y + r.alto + 2);
    } else {
        e.SituaVentanaInfo(-1, 2);
    }
    e.EnlazaVentanaInfo(b);
    e.AnadeVentanaInfo();
    VentanaMostrada = 1;
    b->PonFlagsPintado(FLAG_PINTADO_INFO);
}

void ColaPeticionesVista::MuestraPosicion()
{
    if (Activo || !Gestor) return;
    if (!Actual.poligono) return;
    PeticionDrama d;
    d.escenario = Actual.escenario;
    d.punto[0] = Actual.posicion.x;
    d.punto[1] = Actual.posicion.y;
    d.punto[2] = Actual.posicion.z;
    d.zoom = Actual.zoom;
    d.vista = -1;
    d.inclinacion = Grados(Actual.inclinacion);
    d.giro = Grados(Actual.giro);
    Gestor->CreaDrama(d);
    Activo = 1;
    Gestor->SetMiraDrama(0);
}

void ColaPeticionesVista::Actualiza()
{
    Anterior = Actual;
    Actual.Id = -1;
    Actual.Tipo = 0;
    // The requests of a character deleted meanwhile go, wherever they wait.
    Peticiones.remove_if([](const PeticionVista& p) { return p.EsBicho && !p.bicho; });
    while (!Peticiones.empty() && Actual.Id == -1) {
        Actual = Peticiones.front();
        if (Actual.EsBicho && Actual.Tipo != 5 && MuertoOInhabilitado(Actual.bicho.Get())) {
            Peticiones.pop_front();
            Actual = PeticionVista{};
        }
    }
    if (Actual.Id == -1) {
        TerminaMuestra(Anterior.bicho.Get());
    } else {
        if (Activo && Actual.Id != Anterior.Id) TerminaMuestra(Anterior.bicho.Get());
        switch (Actual.Tipo) {
        case 1:
        case 2:
        case 3:
        case 4: MuestraPaso(); break;
        case 5: MuestraSeguimiento(); break;
        case 6:
        case 7: MuestraInfo(); break;
        case 8: MuestraPosicion(); break;
        default: break;
        }
    }
    ActualizaFoco();
}

void ColaPeticionesVista::ActualizaFoco()
{
    CaraEntornoPeticiones& e = Env();
    if (e.IsModoInterfaz()) return;
    const int32_t pantalla = e.GetTipoPantalla();
    if (pantalla != 10 && pantalla != 11) e.SetMarcaFoco(true);
    SubInterfaz* actual = e.GetSubInterfazActual();
    const bool propia = Actual.Id != -1 && Actual.Tipo >= 1 && Actual.Tipo <= 4 && Actual.bicho && Actual.subInterfaz &&
                        Actual.subInterfaz == actual;
    if (propia) {
        if (!e.IsEnFocoPeticion()) {
            e.EntraFocoPeticion();
            e.SetAtajoEscenarios(0);
            e.MuestraCursor(false);
        }
        GERect r{};
        if (Gestor && Gestor->GetVisorDrama()) r = Gestor->GetVisorDrama()->GetRect();
        if (Actual.Tipo == 4) {
            e.SetRectFoco(r);
        } else {
            e.SetMarcaFoco(false);
            e.SetPuntoFoco(r.x + r.ancho / 2, r.y + r.alto / 2);
        }
    } else if (e.IsEnFocoPeticion()) {
        e.SaleFocoPeticion();
        e.SetAtajoEscenarios(1);
        e.MuestraCursor(true);
    }
}

// ---- Saved state ----

int32_t ColaPeticionesVista::GrabaCargaPeticion(int32_t direccion, PeticionVista& p, FlujoGrabaCarga* flujo)
{
    if (GrabaCargaValor(direccion, &p.Tipo, flujo) || GrabaCargaValor(direccion, &p.Id, flujo) ||
        GrabaCargaValor(direccion, &p.EsBicho, flujo))
        return 1;
    char info[4] = {'I', 'N', 'F', 'O'};
    const auto marca = [&]() {
        char m[4] = {'I', 'N', 'F', 'O'};
        if (GrabaCargaBytes(flujo, direccion, m, 4)) return 1;
        return std::memcmp(m, info, 4) != 0 ? 1 : 0;
    };
    if (marca()) return 1;
    if (p.EsBicho) {
        char nombre[TAM_NOMBRE_SUBINTERFAZ] = {};
        if (direccion && p.subInterfaz) {
            const char* n = Env().GetNombreSubInterfaz(p.subInterfaz);
            if (n) std::strncpy(nombre, n, TAM_NOMBRE_SUBINTERFAZ - 1);
        }
        Bicho* bicho = p.bicho.Get();
        Bicho* dato = p.Dato.Get();
        if (GrabaCargaPunteroBicho(direccion, &bicho, flujo) || GrabaCargaPunteroBicho(direccion, &dato, flujo) ||
            GrabaCargaBytes(flujo, direccion, nombre, TAM_NOMBRE_SUBINTERFAZ))
            return 1;
        if (!direccion) {
            p.bicho.Enlaza(bicho);
            p.Dato.Enlaza(dato);
        }
        if (!direccion) {
            nombre[TAM_NOMBRE_SUBINTERFAZ - 1] = '\0';
            p.subInterfaz = nombre[0] ? Env().BuscaSubInterfazPorNombre(nombre) : nullptr;
        }
    } else {
        if (GrabaCargaPosMundo(direccion, &p.posicion, &p.poligono, flujo) ||
            GrabaCargaValor(direccion, &p.escenario, flujo) || GrabaCargaValor(direccion, &p.giro, flujo) ||
            GrabaCargaValor(direccion, &p.inclinacion, flujo) || GrabaCargaValor(direccion, &p.zoom, flujo))
            return 1;
    }
    return marca();
}

int32_t ColaPeticionesVista::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        Libera();
        Actual = Anterior = PeticionVista{};
        Activo = VentanaMostrada = 0;
    }
    // A failed load leaves an empty, uninitialised queue.
    const auto falla = [&]() {
        if (!direccion) {
            if (VentanaMostrada) OcultaVentana(Mostrado(Actual));
            if (Inicializado) Env().DestruyeVentanaInfo();
            Peticiones.clear();
            Actual = Anterior = PeticionVista{};
            Activo = VentanaMostrada = 0;
            Inicializado = 0;
        }
        return 1;
    };
    uint8_t inicializado = Inicializado;
    if (GrabaCargaValor(direccion, &inicializado, flujo)) return falla();
    if (!inicializado) return 0;
    const char gest[4] = {'G', 'E', 'S', 'T'};
    const auto marca = [&]() {
        char m[4] = {'G', 'E', 'S', 'T'};
        if (GrabaCargaBytes(flujo, direccion, m, 4)) return 1;
        return std::memcmp(m, gest, 4) != 0 ? 1 : 0;
    };
    if (marca() || GrabaCargaValor(direccion, &inicializado, flujo)) return falla();
    if (GrabaCargaPeticion(direccion, Actual, flujo) || GrabaCargaPeticion(direccion, Anterior, flujo)) return falla();
    uint32_t cuenta = uint32_t(Peticiones.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo)) return falla();
    if (direccion) {
        for (PeticionVista& p : Peticiones)
            if (GrabaCargaPeticion(direccion, p, flujo)) return 1;
    } else {
        // Every request takes at least its raw part and two marks.
        if (uint64_t(cuenta) * 17u > flujo->GetRestantes()) return falla();
        for (uint32_t i = 0; i < cuenta; ++i) {
            PeticionVista p;
            if (GrabaCargaPeticion(direccion, p, flujo)) return falla();
            Peticiones.push_back(p);
        }
    }
    if (GrabaCargaValor(direccion, &Activo, flujo) || GrabaCargaValor(direccion, &InclinacionGuardada, flujo) ||
        GrabaCargaValor(direccion, &GiroGuardado, flujo) || GrabaCargaValor(direccion, &VentanaMostrada, flujo) ||
        GrabaCargaValor(direccion, &SiguienteId, flujo))
        return falla();
    if (!direccion) {
        Inicializado = inicializado ? 1 : 0;
        RestauraTrasCarga();
    }
    if (marca()) return falla();
    return 0;
}

void ColaPeticionesVista::RestauraTrasCarga()
{
    CaraEntornoPeticiones& e = Env();
    const bool mostrar = VentanaMostrada && Activo;
    VentanaMostrada = 0;
    Inicializado = e.CreaVentanaInfo(ID_VENTANA_INFO) ? 1 : 0;
    Bicho* mostrado = Mostrado(Actual);
    if (!Inicializado || !mostrar || !mostrado) return;
    if (Gestor && Gestor->GetVisorDrama()) {
        const GERect& r = Gestor->GetVisorDrama()->GetRect();
        e.SituaVentanaInfo(r.x - 1, r.y + r.alto + 2);
    } else {
        e.SituaVentanaInfo(-1, 2);
    }
    e.EnlazaVentanaInfo(mostrado);
    e.AnadeVentanaInfo();
    VentanaMostrada = 1;
    mostrado->PonFlagsPintado(FLAG_PINTADO_INFO);
}
