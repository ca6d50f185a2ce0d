#include "Juego/Personajes/AUUsarVehiculo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

// The behaviour kind of the suits a character carries.
constexpr int32_t TIPO_COMPOR_TRAJE = 80;
// Seats a character gets off to: crouched, standing, into the water.
constexpr int32_t PLAZA_AGACHADO = 0;
constexpr int32_t PLAZA_DE_PIE = 1;
constexpr int32_t PLAZA_AGUA = 2;
constexpr int32_t CAMBIO_BAJANDO = 1;
// The state flags that put a vehicle out of use: down or dead, disabled.
constexpr uint32_t VEHICULO_FUERA_DE_USO = 0x1 | 0x20;
constexpr uint32_t ESTADO_MUERTO = 0x1;

// The suit each suit order asks for: its sub-kind and variant.
struct TrajeOrden {
    int32_t orden;
    int32_t subtipo;
    int32_t variante;
};
constexpr TrajeOrden TRAJES[] = {
    {V_PONTE_TRAJENIEVE, 0, 0},    {V_PONTE_TRAJE_BUZO, 1, 0},       {V_PONTE_VESTIDOMIRELDA, 3, 0},
    {V_USA_DISFRAZ_SOLDADO, 4, 1}, {V_USA_DISFRAZ_PATRULLERO, 4, 1}, {V_USA_DISFRAZ_SOLDADO_JAPONES, 4, 1},
    {V_USA_DISFRAZ_CABO, 4, 2},    {V_USA_DISFRAZ_OFICIAL, 4, 3},    {V_PONTE_TRAJE_NIEVE_ALIADO, 5, 0},
};

// The orders a seated character's multiple-selection panel swallows.
bool IsOrdenDePanel(int32_t tipo)
{
    switch (tipo) {
    case V_DESENFUNDA_PISTOLA:
    case V_ENFUNDA_ARMA:
    case V_VETE_A_PUNTO:
    case V_DEJA_DE_IR:
    case V_AGACHATE:
    case V_LEVANTATE:
    case V_AGACHA_LEVANTA:
    case V_MONTA_VEHICULO: return true;
    default: return false;
    }
}

bool IsPanelMultipleActual() { return GetServiciosConsultasBicho().GetPanelMultiple() != nullptr; }

ServiciosPasajeros& P() { return GetServiciosPasajeros(); }

}  // namespace

void TeclasConduccion(const Orden& orden, uint8_t (&teclas)[7])
{
    const ParametrosTeclas* p = orden.Get<ParametrosTeclas>();
    const ParametrosTeclas vacio;
    const uint8_t* t = (p != nullptr ? p : &vacio)->teclas;
    const uint8_t orden7[7] = {t[1], t[0], t[2], t[3], 0, t[4], t[7]};
    for (int32_t i = 0; i < 7; ++i) teclas[i] = orden7[i];
}

AUUsarVehiculo::~AUUsarVehiculo()
{
    if (IsConfigurada()) {
        vehiculo = nullptr;
        LimpiaEnlaces();
        configurada = 0;
    }
    traje.Desenlaza();
}

void AUUsarVehiculo::Aborta()
{
    if (IsConfigurada()) vehiculo = nullptr;
    AccionUsuario::Aborta();
}

void AUUsarVehiculo::LimpiaCampos()
{
    estado = VEHICULO_INACTIVA;
    controlTeclado = contactoVehiculo = bajadaAlAgua = 0;
    vehiculo = nullptr;
    traje.Desenlaza();
    puedeDisparar = 0;
}

int32_t AUUsarVehiculo::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    if (AccionUsuario::Configura(nodo) != 0) return 1;
    puedeDisparar = nodo != nullptr && nodo->GetBool("PUEDE_DISPARAR", false) ? 1 : 0;
    return 0;
}

bool AUUsarVehiculo::IsConductor() const
{
    return bicho != nullptr && bicho->GetPasajero() != nullptr && P().IsConductor(bicho->GetPasajero());
}

bool AUUsarVehiculo::IsConducible(const Bicho* v) const
{
    return v != nullptr && v->GetHabitaculo() != nullptr && P().IsConducible(v->GetHabitaculo());
}

bool AUUsarVehiculo::ProcesaMensaje(int32_t codigo, void* datos)
{
    switch (codigo) {
    case EVENTO_CHOQUE:
        contactoVehiculo = datos != nullptr && static_cast<Bicho*>(datos) == vehiculo ? 1 : 0;
        return true;
    case EVENTO_EMPIEZA_A_BORDO: {
        Bicho* portador = bicho != nullptr ? bicho->GetVehiculo() : nullptr;
        if (portador == nullptr || portador->GetHabitaculo() == nullptr || compor == nullptr) return true;
        vehiculo = portador;
        // Starting aboard, keyboard driving goes on whatever panel is current.
        if (IsConductor() && IsConducible(vehiculo)) {
            GetServiciosPersonajes().EmpiezaControlTeclado(bicho);
            vehiculo->RecibeEvento(EV_VEHICULO_TECLADO_SI, nullptr);
            controlTeclado = 1;
        }
        compor->DetieneMovimiento();
        estado = VEHICULO_A_BORDO;
        return true;
    }
    default: return AccionUsuario::ProcesaMensaje(codigo, datos);
    }
}

bool AUUsarVehiculo::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    if (estado == VEHICULO_A_BORDO && vehiculo != nullptr && IsPanelMultipleActual() && IsOrdenDePanel(orden->tipo))
        return true;
    for (const TrajeOrden& t : TRAJES)
        if (t.orden == orden->tipo) {
            PonTraje(t.subtipo, t.variante);
            return true;
        }
    switch (orden->tipo) {
    case V_DEJA_DE_IR:
        if (estado == VEHICULO_ANDANDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
                Finaliza(FIN_PROPIO);
            } else {
                estado = VEHICULO_PARANDO;
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            }
        }
        return true;
    case V_MONTA_VEHICULO: Monta(*orden); return true;
    case V_CONDUCE_A_PUNTO: ConduceAPunto(*orden); return true;
    case V_DEJA_DE_CONDUCIR: DejaDeConducir(); return true;
    case V_SAL_DE_VEHICULO:
        if (estado == VEHICULO_A_BORDO && vehiculo != nullptr) Baja();
        return true;
    case V_EMPIEZA_CONTROL_POR_TECLADO:
        if (IsConductor() && vehiculo != nullptr && controlTeclado == 0) EmpiezaTeclado();
        return true;
    case V_TERMINA_CONTROL_POR_TECLADO:
        if (IsConductor() && vehiculo != nullptr && controlTeclado != 0) TerminaTeclado();
        return true;
    case V_VEHICULO_DISPARA_BICHO: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        if (p != nullptr && p->bicho != nullptr && vehiculo != nullptr)
            vehiculo->RecibeEvento(EV_VEHICULO_DISPARA_BICHO, p->bicho);
        return true;
    }
    case V_VEHICULO_DISPARA_POSICION: {
        // The vehicle reads the order's own position record.
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (p != nullptr && p->pos.poligono != nullptr && vehiculo != nullptr)
            vehiculo->RecibeEvento(EV_VEHICULO_DISPARA_POSICION, const_cast<PosMundo*>(&p->pos));
        return true;
    }
    case V_CONDUCE_SEGUN_TECLADO:
        if (IsConductor() && vehiculo != nullptr) {
            if (controlTeclado == 0) EmpiezaTeclado();
            uint8_t teclas[7];
            TeclasConduccion(*orden, teclas);
            vehiculo->RecibeEvento(EV_VEHICULO_TECLAS, teclas);
        }
        return true;
    case V_QUITAR_TRAJE:
        if (compor->trajePuesto != nullptr) compor->PonTraje(nullptr);
        return true;
    case V_DESPEGA:
        if (Bicho* portador = bicho->GetVehiculo()) portador->RecibeEvento(EV_GLOBO_DESPEGA, nullptr);
        return true;
    case V_ATERRIZA:
        if (Bicho* portador = bicho->GetVehiculo()) portador->RecibeEvento(EV_GLOBO_ATERRIZA, nullptr);
        return true;
    default: return false;
    }
}

void AUUsarVehiculo::Monta(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* e = p != nullptr ? p->bicho : nullptr;
    if (e != nullptr && e->GetHabitaculo() != nullptr && bicho->GetPasajero() != nullptr &&
        estado != VEHICULO_A_BORDO) {
        compor->SetEnAccion(true);
        vehiculo = e;
        if (compor->SigueListaPuntos(e, orden.correr == 1, compor->GetEstadoLogicoMarcha(), 0) == 0) {
            AceptaOrden(bicho, VOZ_EMPEZAR);
            estado = VEHICULO_ANDANDO;
            return;
        }
    }
    // A second boarding order while aboard lands here too: the action ends, the character stays.
    RechazaOrden(bicho, VOZ_RECHAZO);
    Finaliza(FIN_PROPIO);
}

void AUUsarVehiculo::ConduceAPunto(const Orden& orden)
{
    const ParametrosPunto* p = orden.Get<ParametrosPunto>();
    if (p == nullptr) return;
    Bicho* portador = bicho->GetVehiculo();
    const int32_t globo = portador != nullptr ? GetServiciosPersonajes().GetEstadoGlobo(portador) : -1;
    if (globo >= 0) {
        PosMundo destino = p->pos;
        if (globo == GLOBO_PARADO) portador->RecibeEvento(EV_GLOBO_PARA, nullptr);
        if (globo == GLOBO_EN_VUELO || globo == GLOBO_PARADO) portador->RecibeEvento(EV_GLOBO_VE_A_PUNTO, &destino);
        return;
    }
    if (!IsConductor() || estado != VEHICULO_A_BORDO || vehiculo == nullptr) return;
    AceptaOrden(bicho, VOZ_EMPEZAR);
    DestinoVehiculo destino;
    destino.x = p->pos.x;
    destino.y = p->pos.y;
    destino.z = p->pos.z;
    destino.correr = orden.correr == 1 ? 1 : 0;
    vehiculo->RecibeEvento(EV_VEHICULO_CONDUCE_A_PUNTO, &destino);
}

void AUUsarVehiculo::DejaDeConducir()
{
    if (!IsConductor()) return;
    Bicho* portador = bicho->GetVehiculo();
    if (portador != nullptr && GetServiciosPersonajes().GetEstadoGlobo(portador) >= 0) {
        portador->RecibeEvento(EV_GLOBO_PARA, nullptr);
        return;
    }
    if (estado != VEHICULO_A_BORDO || vehiculo == nullptr) return;
    NotificaMundo(bicho, VOZ_HECHO);
    vehiculo->RecibeEvento(EV_VEHICULO_PARA, nullptr);
}

void AUUsarVehiculo::EmpiezaTeclado()
{
    GetServiciosPersonajes().EmpiezaControlTeclado(bicho);
    vehiculo->RecibeEvento(EV_VEHICULO_TECLADO_SI, nullptr);
    controlTeclado = 1;
}

void AUUsarVehiculo::TerminaTeclado()
{
    controlTeclado = 0;
    GetServiciosPersonajes().TerminaControlTeclado(bicho);
    if (vehiculo != nullptr) vehiculo->RecibeEvento(EV_VEHICULO_TECLADO_NO, nullptr);
}

void AUUsarVehiculo::PonTraje(int32_t subtipo, int32_t variante)
{
    ServiciosConsultasBicho& consultas = GetServiciosConsultasBicho();
    for (int32_t i = 0; Bicho* objeto = consultas.GetObjetoPortado(bicho, i); ++i) {
        const auto* datos = static_cast<const int32_t*>(objeto->GetDatosTipo());
        if (objeto->GetTipoCompor() != TIPO_COMPOR_TRAJE || datos == nullptr) continue;
        if (datos[0] != subtipo || datos[1] != variante) continue;
        traje.Enlaza(objeto);
        break;
    }
    Bicho* encontrado = BichoDeEnlace(traje);
    if (encontrado == nullptr) return;
    if (compor->trajePuesto != nullptr) compor->PonTraje(nullptr);
    compor->PonTraje(encontrado);
    traje.Desenlaza();
}

void AUUsarVehiculo::SubeA(Bicho* v)
{
    if (bicho->GetPasajero() == nullptr || !P().SubeA(bicho->GetPasajero(), v, 0)) {
        Finaliza(FIN_PROPIO);
        return;
    }
    ServiciosPersonajes& s = GetServiciosPersonajes();
    if (IsConductor() && IsConducible(v)) {
        s.EmpiezaControlTeclado(bicho);
        // The panel keeps its own keyboard switch.
        if (!IsPanelMultipleActual()) {
            v->RecibeEvento(EV_VEHICULO_TECLADO_SI, nullptr);
            controlTeclado = 1;
        }
    }
    if (v->GetHabitaculo() != nullptr && P().GetTipoHabitaculo(v->GetHabitaculo()) == HABITACULO_TANQUE)
        v->RecibeEvento(EV_VEHICULO_TANQUE_MONTADO, nullptr);
    s.ActualizaControlTeclado();
    compor->DetieneMovimiento();
    estado = VEHICULO_A_BORDO;
}

void AUUsarVehiculo::Baja()
{
    const PoligonoMapa* suelo = GetSueloEfectivo(bicho);
    const bool agua = suelo != nullptr && suelo->tipoTerreno == TERRENO_AGUA;
    const int32_t plaza = agua                                                ? PLAZA_AGUA
                          : bicho->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO) ? PLAZA_AGACHADO
                                                                              : PLAZA_DE_PIE;
    if (IsConductor()) vehiculo->RecibeEvento(EV_VEHICULO_PARA, nullptr);
    if (bicho->GetPasajero() == nullptr || !P().CambiaAsiento(bicho->GetPasajero(), plaza, CAMBIO_BAJANDO)) return;
    if (controlTeclado != 0) TerminaTeclado();
    NotificaMundo(bicho, VOZ_HECHO);
    estado = VEHICULO_BAJANDO;
    if (agua) bajadaAlAgua = 1;
}

void AUUsarVehiculo::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    if (vehiculo != nullptr && vehiculo->IsEstado(PALABRA_ENTIDAD, VEHICULO_FUERA_DE_USO)) {
        Finaliza(FIN_PROPIO);
        return;
    }
    switch (estado) {
    case VEHICULO_ANDANDO: {
        const int32_t r = compor->GetEstadoMovimiento();
        if (vehiculo == nullptr) {
            Finaliza(FIN_PROPIO);
        } else if (r == GM_CONSEGUIDO || (r == GM_FALLIDO && contactoVehiculo != 0)) {
            // Touching the vehicle is as good as reaching it.
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = VEHICULO_LEVANTANDOSE;
            } else {
                SubeA(vehiculo);
            }
        } else if (r == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case VEHICULO_LEVANTANDOSE:
        if (compor->GetEstadoMovimiento() == GM_EN_CURSO) break;
        if (vehiculo != nullptr && !vehiculo->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO))
            SubeA(vehiculo);
        else
            Finaliza(FIN_PROPIO);  // nothing left to board: waiting would never end
        break;
    case VEHICULO_BAJANDO:
        if (bicho->GetPasajero() != nullptr && P().IsCambiandoAsiento(bicho->GetPasajero())) break;
        bajadaAlAgua = 0;
        Finaliza(FIN_PROPIO);
        break;
    case VEHICULO_PARANDO:
        if (compor->GetEstadoMovimiento() == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUUsarVehiculo::Finaliza(int32_t /*motivo*/)
{
    if (estado == VEHICULO_ANDANDO && compor != nullptr) compor->DetieneMovimiento();
    if (controlTeclado != 0) TerminaTeclado();
    estado = VEHICULO_INACTIVA;
    vehiculo = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
    contactoVehiculo = 0;
}

int32_t AUUsarVehiculo::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    const uint32_t disponibles = bicho != nullptr ? bicho->GetPalabraDisponibilidad() : 0;
    parametros->accionesPosibles3 |= disponibles;
    parametros->accionesPosibles4 |= disponibles;
    if (estado == VEHICULO_A_BORDO)
        parametros->banderasEstado |= controlTeclado != 0 ? BANDERA_CONDUCE_TECLADO : BANDERA_A_BORDO;
    else if (estado == VEHICULO_BAJANDO)
        parametros->banderasEstado |= BANDERA_BAJANDO;
    if (puedeDisparar != 0) parametros->accionesPosibles5 |= POSIBLE_DISPARAR_VEHICULO;
    return r;
}

int32_t AUUsarVehiculo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                GrabaCargaValor(direccion, &controlTeclado, flujo) == 0 &&
                GrabaCargaValor(direccion, &contactoVehiculo, flujo) == 0 &&
                GrabaCargaValor(direccion, &bajadaAlAgua, flujo) == 0;
    const bool estadoValido = estado >= VEHICULO_INACTIVA && estado <= VEHICULO_PARANDO && estado != 3;
    if (bien && (!estadoValido || GrabaCargaBicho(direccion, &vehiculo, flujo) != 0 ||
                 GrabaCargaReferenciaBicho(direccion, &traje, flujo) != 0))
        bien = false;
    if (bien) bien = GrabaCargaValor(direccion, &puedeDisparar, flujo) == 0;
    if (!bien) {
        if (direccion == CARGA) {
            LimpiaCampos();
            LimpiaEnlaces();
            configurada = 0;
        }
        return 1;
    }
    return 0;
}
