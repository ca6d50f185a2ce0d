#include "Juego/Motores/ComporConductorRailes.h"

#include <new>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/CreadoresCompor.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/MundoGrabaComun.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GeometriaRail.h"
#include "Juego/Motores/SeguidorRail.h"
#include "Juego/Motores/SoporteRutaVehiculo.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/Motor.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The vision's flags set on the first tick, and the sweep's step (5 degrees).
constexpr uint32_t FLAGS_VISTA_CONDUCTOR = 0x2 | 0x800;
constexpr uint32_t PASO_BARRIDO = 59652323;
// The trace the driver leaves.
constexpr int32_t TRAZA_CONDUCTOR = 3;
constexpr int32_t SUBTRAZA_CONDUCTOR = 1;
// A route name from an event code: its four characters.
void NombreDeCodigo(uint32_t codigo, char nombre[5])
{
    for (int32_t i = 0; i < 4; ++i) nombre[i] = char((codigo >> (24 - 8 * i)) & 0xff);
    nombre[4] = '\0';
}

}  // namespace

ComporConductorRailes::ComporConductorRailes() = default;

ComporConductorRailes::~ComporConductorRailes()
{
    LiberaPartes();
    DestruyeBase();
}

void ComporConductorRailes::LiberaPartes()
{
    // The support goes back to the pool when the pool still holds it (the mission may have freed
    // the pool first), stopping the vehicle only while it is there.
    if (IsSoporteEnPool(soporte)) {
        if (vehiculo.Get() == nullptr) soporte->QuitaVehiculo();
        LiberaSoporteRutaVehiculo(soporte);
    }
    soporte = nullptr;
    seguidor.reset();
    geometria.reset();
    vehiculo.Enlaza(nullptr);
    conVehiculo = 0;
    eventos.clear();
    primerTick = 0;
    anguloBarrido = 0;
    pausado = 0;
    activo = 0;
}

uint8_t ComporConductorRailes::Libera()
{
    LiberaPartes();
    return Compor::Libera();
}

int32_t ComporConductorRailes::Inicializa(const NodoDatos* nodo)
{
    Libera();
    if (Compor::Inicializa(nodo) != 0) return 1;
    seguidor.reset(new (std::nothrow) SeguidorRail);
    geometria.reset(new (std::nothrow) GeometriaRail);
    if (seguidor == nullptr || geometria == nullptr || seguidor->Configura(nodo) != 0) {
        Libera();
        return 1;
    }
    if (const NodoDatos* lista = nodo != nullptr ? nodo->GetHijo("EVENTOS_RUTA") : nullptr) {
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            char texto[10] = {};
            if (const NodoDatos* e = lista->GetHijoIndice(i)) e->ValorCadena(texto, sizeof texto);
            eventos.push_back(CodigoEventoRail(texto));
        }
    }
    seguidor->SetGeometria(geometria.get());
    primerTick = 1;
    activo = 1;
    return 0;
}

int32_t ComporConductorRailes::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    if (dueno != nullptr) {
        dueno->SetTipoTraza(TRAZA_CONDUCTOR);
        dueno->SetPalabraTraza(SUBTRAZA_CONDUCTOR);
    }
    return 0;
}

void ComporConductorRailes::QuitaDueno()
{
    Compor::QuitaDueno();
    if (seguidor != nullptr && !VehiculoPerdido()) seguidor->Pausa();
}

bool ComporConductorRailes::VehiculoPerdido()
{
    if (!conVehiculo || vehiculo.Get() != nullptr) return false;
    if (soporte != nullptr) soporte->QuitaVehiculo();
    geometria->SetVehiculo(nullptr);
    seguidor->SetVehiculo(nullptr);
    conVehiculo = 0;
    activo = 0;
    return true;
}

void ComporConductorRailes::PostActualiza()
{
    for (uint32_t codigo : eventos) EncolaEventoBichoIntendencia(codigo, dueno);
}

void ComporConductorRailes::Vincula(Bicho* nuevo)
{
    vehiculo.Enlaza(nuevo);
    conVehiculo = 1;
    if (soporte == nullptr && CreaSoporteRutaVehiculo(soporte) == 0 && soporte->Inicializa() != 0)
        LiberaSoporteRutaVehiculo(soporte);
    if (soporte != nullptr) soporte->SetVehiculo(nuevo);
    geometria->SetVehiculo(nuevo);
    seguidor->SetSoporteRuta(soporte);
    seguidor->SetVehiculo(nuevo, dueno);
    ColocaVehiculo();
}

void ComporConductorRailes::ColocaVehiculo()
{
    Bicho* v = vehiculo.Get();
    Motor* motor = v != nullptr ? v->GetMotor() : nullptr;
    if (motor == nullptr || motor->GetColisionActiva() != MOTOR_TIPO_RAILES) return;
    // At the first node of the route it will run: the start of the edge its first drive follows,
    // facing along that edge. A route without a drive leaves the vehicle on the rail nearest to
    // where it stands, facing the way it faces.
    const RutaRail* ruta = seguidor->GetBanco().GetRutaActual();
    if (ruta != nullptr)
        for (const PasoRutaRail& paso : ruta->pasos) {
            if (paso.tipo != PASO_RAIL_SIGUE_ARISTA) continue;
            if (paso.arista == nullptr || paso.arista->nodo0 == nullptr || paso.arista->nodo1 == nullptr) break;
            motor->SituaEnArista(paso.arista, 0.0f, 1);
            return;
        }
    const Vector3D p = v->GetPosicion();
    motor->SituaEnGrafo(&p, v->GetPoligono(), uint32_t(v->GetAngulo()));
}

void ComporConductorRailes::RecibeEvento(int32_t codigo, void* parametro)
{
    if (!inicializado || seguidor == nullptr || VehiculoPerdido()) return;
    switch (codigo) {
    case EVENTO_CONDUCTOR_RAIL_PARA:
    case EVENTO_CONDUCTOR_RAIL_PARA_B: seguidor->Pausa(); break;
    case EVENTO_IMPACTO: {
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        if (dueno == nullptr || impacto == nullptr || impacto->descriptor == nullptr) break;
        const DescImpacto& d = *impacto->descriptor;
        int32_t vida = dueno->GetVida();
        if (d.clase == CLASE_IMPACTO_FIJO)
            vida -= d.dano;
        else if (d.clase == CLASE_IMPACTO_RECEPTOR || d.clase == CLASE_IMPACTO_RECEPTOR_B)
            vida = 0;
        if (vida <= 0) {
            vida = 0;
            activo = 0;
        }
        dueno->SetVida(vida);
        break;
    }
    case EVENTO_CONDUCTOR_RAIL_VEHICULO:
        if (!conVehiculo && parametro != nullptr) Vincula(static_cast<Bicho*>(parametro));
        break;
    case EVENTO_RAIL_EVENTO_MISION: {
        if (parametro == nullptr) break;
        const uint32_t evento = *static_cast<const uint32_t*>(parametro);
        seguidor->RecibeEvento(codigo, evento);
        for (uint32_t e : eventos) {
            if (e != evento) continue;
            char nombre[5];
            NombreDeCodigo(evento, nombre);
            seguidor->SetRuta(nombre);
            break;
        }
        break;
    }
    default: break;
    }
}

void ComporConductorRailes::Actualiza()
{
    if (!activo || !inicializado || seguidor == nullptr || VehiculoPerdido()) return;
    if (primerTick) {
        // The route starts once the driver sits in its vehicle.
        if (!conVehiculo) return;
        primerTick = 0;
        seguidor->Arranca();
        if (dueno != nullptr && dueno->GetVista() != nullptr)
            GetServiciosVigilador().PonFlagsVista(dueno->GetVista(), FLAGS_VISTA_CONDUCTOR);
        return;
    }
    if (soporte != nullptr) soporte->Actualiza();
    geometria->Actualiza();
    seguidor->Actualiza();
    if (dueno != nullptr && dueno->GetVida() <= 0) seguidor->Pausa();
    PasoVista();
}

void ComporConductorRailes::PasoVista()
{
    Vista* vista = dueno != nullptr ? dueno->GetVista() : nullptr;
    if (vista == nullptr) return;
    ServiciosVigilador& s = GetServiciosVigilador();
    const int32_t vistos = s.GetNumVistos(vista);
    if (vistos > 0) {
        if (!pausado) {
            pausado = 1;
            seguidor->Pausa();
            for (int32_t i = 0; i < vistos; ++i) {
                Bicho* b = s.GetVisto(vista, i);
                if (b == nullptr || !conVehiculo) continue;
                Vector3D p = b->GetPosicion();
                vehiculo->RecibeEvento(EVENTO_RAIL_DISPARA, &p);
            }
        }
        return;
    }
    if (pausado) {
        pausado = 0;
        seguidor->ContinuaPaso();
        if (conVehiculo) vehiculo->RecibeEvento(EVENTO_RAIL_DEJA_DISPARAR, nullptr);
    }
    s.SetDireccionVista(vista, anguloBarrido);
    anguloBarrido += PASO_BARRIDO;
}

int32_t ComporConductorRailes::GrabaBanco(int32_t d, FlujoGrabaCarga* f)
{
    bool presente = seguidor != nullptr && geometria != nullptr;
    if (mundo_graba::Presencia(d, presente, f)) return 1;
    if (!presente) return 0;
    if (d == CARGA) {
        seguidor.reset(new (std::nothrow) SeguidorRail);
        geometria.reset(new (std::nothrow) GeometriaRail);
        if (seguidor == nullptr || geometria == nullptr) return 1;
    }
    Bicho* v = vehiculo.Get();
    bool conSoporte = soporte != nullptr;
    if (GrabaCargaBicho(d, &v, f) || mundo_graba::Presencia(d, conSoporte, f)) return 1;
    if (conSoporte && d == GRABA && soporte->Graba(d, f) != 0) return 1;
    if (conSoporte && d == CARGA) {
        // The support goes back into its own slot of the mission's pool, which then holds it.
        auto* nuevo = new (std::nothrow) SoporteRutaVehiculo;
        if (nuevo == nullptr) return 1;
        if (nuevo->Graba(d, f) != 0 || nuevo->TrasCargar(true) != 0) {
            delete nuevo;
            return 1;
        }
        soporte = nuevo;
    }
    if (seguidor->Graba(d, f) != 0 || geometria->Graba(d, f) != 0) return 1;
    if (d == GRABA) return 0;
    // Bound again as before the save; the mission logic kept the events the follower awaits.
    seguidor->SetGeometria(geometria.get());
    seguidor->SetSoporteRuta(soporte);
    geometria->SetVehiculo(v);
    seguidor->VinculaTrasCargar(v, v != nullptr ? dueno : nullptr);
    vehiculo.Enlaza(v);
    conVehiculo = v != nullptr ? 1 : 0;
    return 0;
}

int32_t ComporConductorRailes::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LiberaPartes();
    const auto falla = [this, direccion] {
        if (direccion == GRABA) return 1;
        LiberaPartes();
        Compor::Libera();
        return 1;
    };
    if (Compor::Serializa(direccion, flujo) != 0) {
        inicializado = 0;
        return 1;
    }
    if (!inicializado) return 0;
    if (GrabaBanco(direccion, flujo) != 0) return falla();
    int32_t numEventos = int32_t(eventos.size());
    uint32_t presentes = eventos.empty() ? 0 : 1;
    if (GrabaCargaValor(direccion, &primerTick, flujo) || GrabaCargaValor(direccion, &anguloBarrido, flujo) ||
        GrabaCargaValor(direccion, &pausado, flujo) || GrabaCargaValor(direccion, &activo, flujo) ||
        GrabaCargaValor(direccion, &numEventos, flujo) || GrabaCargaValor(direccion, &presentes, flujo))
        return falla();
    if (direccion == CARGA) {
        if (presentes == 0) numEventos = 0;
        if (numEventos < 0 || uint64_t(numEventos) * 4u > flujo->GetRestantes()) return falla();
        eventos.resize(size_t(numEventos));
    }
    if (presentes != 0)
        for (uint32_t& e : eventos)
            if (GrabaCargaValor(direccion, &e, flujo)) return falla();
    return 0;
}

Compor* CreaComporConductorRailes() { return new (std::nothrow) ComporConductorRailes; }
