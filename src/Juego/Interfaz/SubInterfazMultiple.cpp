#include "Juego/Interfaz/SubInterfazMultiple.h"

#include <algorithm>
#include <cstring>

#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/IdTiposOrden.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Ordenes/AccionCursorMultiple.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablaItems.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

EntornoPanelesSeleccion s_entornoVacio;
EntornoPanelesSeleccion* s_entorno = nullptr;

constexpr int32_t TIPO_CHUSMA = 28;
constexpr uint32_t FUERA_DE_COMBATE = 0x1;
constexpr uint32_t AGACHADO = 0x80;
constexpr int32_t ICONO_NINGUNO = 0, ICONO_MULTIPLE = 2;
constexpr uint32_t ATIENDE_USUARIO = 0x40;

bool FueraDeCombate(const Bicho* b) { return b->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE); }
bool IsChusma(const Bicho* b) { return b->GetTipoCompor() == TIPO_CHUSMA; }

template <class T>
bool Campo(int32_t direccion, T* valor, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, valor, flujo) == 0;
}

bool CampoBicho(int32_t direccion, Enlace<Bicho>& enlace, FlujoGrabaCarga* flujo)
{
    Bicho* b = enlace.Get();
    if (GrabaCargaBicho(direccion, &b, flujo) != 0) return false;
    if (!direccion) enlace.Enlaza(b);
    return true;
}

enum GrupoSituacion { GRUPO_NINGUNA, GRUPO_A_PIE, GRUPO_VEHICULOS, GRUPO_NADANDO, GRUPO_BUCEANDO };

}  // namespace

EntornoPanelesSeleccion& GetEntornoPanelesSeleccion() { return s_entorno ? *s_entorno : s_entornoVacio; }
void PonEntornoPanelesSeleccion(EntornoPanelesSeleccion* entorno) { s_entorno = entorno; }

SubInterfazMultiple::~SubInterfazMultiple()
{
    if (GetPanelMultipleOrdenes() == this) PonPanelMultipleOrdenes(nullptr);
    if (configurada) Libera();
}

// ---- Loading ----

void SubInterfazMultiple::Reinicia()
{
    sigueEscenario = saltoPendiente = 0;
    escenaSalto = escenaActivo = escenaVehiculo = -1;
    ticksSalto = 0;
    bichos.clear();
    estados.clear();
    itemActual = nullptr;
    cursor = CURSOR_POR_DEFECTO;
    indiceAccion = 0;
    bichoActivo.Enlaza(nullptr);
    bichoVehiculo.Enlaza(nullptr);
    bichoTeclado.Enlaza(nullptr);
}

void SubInterfazMultiple::BorraItems()
{
    itemActual = nullptr;
    items.clear();
}

void SubInterfazMultiple::Libera()
{
    BorraItems();
    SubInterfaz::Libera();
}

bool SubInterfazMultiple::Registra(int32_t elemento)
{
    if (!layout || elemento <= 0) return true;
    return layout->CreaElementoPorId(indice, SupraInterfaz::DUENO_MULTIPLE, elemento) == 0;
}

int32_t SubInterfazMultiple::CargaItems(const NodoDatos* lista)
{
    if (!lista) return 0;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        char nombreItem[LARGO_NOMBRE + 1] = {};
        if (hijo) hijo->ValorCadena(nombreItem, sizeof nombreItem);
        std::unique_ptr<BotonItemMultiple> item = CreaItemMultiplePorNombre(nombreItem, this);
        // An unknown name is skipped.
        if (!item) continue;
        if (!Registra(item->GetElemento())) return 1;
        items.push_back(std::move(item));
    }
    return 0;
}

int32_t SubInterfazMultiple::Carga(int32_t indiceTerminal, const NodoDatos* seccion, LayoutInterfaz* layoutInterfaz)
{
    BorraItems();
    Reinicia();
    layout = layoutInterfaz;
    Configura(indiceTerminal, "MULTIPLE");
    const NodoDatos* nodo = seccion ? seccion->GetHijo("MULTIPLE") : nullptr;
    int32_t error = nodo ? CargaItems(nodo->GetHijo("ITEMS_BASICOS")) : 0;
    if (!error && nodo) error = CargaItems(nodo->GetHijo("ITEMS"));
    if (error) {
        BorraItems();
        return error;
    }
    if (!Registra(GetIndiceElementoInterfaz("TRIBARRAS"))) {
        BorraItems();
        return 1;
    }
    indiceAccion = -1;
    EligeAccion();
    return configurada ? 0 : 1;
}

// ---- The characters ----

int32_t SubInterfazMultiple::AnadeBicho(Bicho* b)
{
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    if (!ContieneBicho(b)) {
        bichos.emplace_back();
        bichos.back().Enlaza(b);
        if (e.GetFlagsSeleccion(b) & ATIENDE_USUARIO) {
            Orden orden;
            orden.SetTipo(V_ATIENDE_USUARIO);
            EnviaOrdenABicho(orden, b);
        }
        b->PonIconoSobreCabeza(ICONO_MULTIPLE);
        ActualizaGrupoVehiculo();
    }
    EstadoBicho estado;
    estado.bicho.Enlaza(b);
    estado.paso = e.GetRegistroPaso(b);
    estado.marcaSeleccion = b->GetMarcaSeleccion();
    estado.marcaInterfaz = e.GetMarcaInterfaz(b);
    // The record starts where the character is, so that its first tick sees no change.
    estado.escenario = b->GetEscenario();
    estados.push_back(estado);
    if (!itemActual) EligeAccion();
    return 0;
}

void SubInterfazMultiple::QuitaEstados(const Bicho* b)
{
    estados.erase(std::remove_if(estados.begin(), estados.end(),
                                 [b](const EstadoBicho& s) { return s.bicho.Get() == b || !s.bicho.Get(); }),
                  estados.end());
}

int32_t SubInterfazMultiple::QuitaBicho(Bicho* b)
{
    int32_t resultado = 1;
    for (auto it = bichos.begin(); it != bichos.end(); ++it) {
        if (it->Get() != b) continue;
        bichos.erase(it);
        b->PonIconoSobreCabeza(ICONO_NINGUNO);
        ActualizaGrupoVehiculo();
        resultado = 0;
        break;
    }
    QuitaEstados(b);
    if (!itemActual) EligeAccion();
    return resultado;
}

bool SubInterfazMultiple::ContieneBicho(const Bicho* b) const
{
    if (!b) return false;
    for (const Enlace<Bicho>& e : bichos)
        if (e.Get() == b) return true;
    return false;
}

Bicho* SubInterfazMultiple::SetBichoActivo(Bicho* b, int32_t escenario)
{
    if (GetBichoActivo() != nullptr) return bichoActivo.Get();
    bichoActivo.Enlaza(b);
    escenaActivo = escenario;
    bichoVehiculo.Enlaza(nullptr);
    escenaVehiculo = -1;
    return b;
}

Bicho* SubInterfazMultiple::GetBichoActivo()
{
    if (Bicho* a = bichoActivo.Get(); a && !ContieneBicho(a)) bichoActivo.Enlaza(nullptr);
    return bichoActivo.Get();
}

std::vector<Bicho*> SubInterfazMultiple::GetListaBichos() { return GetSeleccionados(); }

std::vector<Bicho*> SubInterfazMultiple::GetSeleccionados() const
{
    std::vector<Bicho*> lista;
    lista.reserve(bichos.size());
    for (const Enlace<Bicho>& e : bichos)
        if (Bicho* b = e.Get()) lista.push_back(b);
    return lista;
}

void SubInterfazMultiple::QuitaMuertos()
{
    std::vector<Bicho*> muertos;
    for (Bicho* b : GetSeleccionados())
        if (FueraDeCombate(b)) muertos.push_back(b);
    for (Bicho* b : muertos) {
        bichos.erase(std::find_if(bichos.begin(), bichos.end(), [b](const Enlace<Bicho>& e) { return e.Get() == b; }));
        b->PonIconoSobreCabeza(ICONO_NINGUNO);
        ActualizaGrupoVehiculo();
    }
    for (Bicho* b : muertos) QuitaEstados(b);
}

// ---- The group action ----

AccionCursorMultiple* SubInterfazMultiple::GetAccion() const
{
    return indiceAccion >= 0 && indiceAccion < NUM_ACCIONES ? GetAccionAuxiliar(indiceAccion) : nullptr;
}

void SubInterfazMultiple::EligeAccion()
{
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    const std::vector<Bicho*> lista = GetSeleccionados();
    int32_t indice = cursorSensible ? 2 : ACCION_GRUPO;
    bool todosChusma = !lista.empty(), todosEnUno = !lista.empty(), alguienVehiculo = false, alguienNada = false;
    Bicho* referencia = nullptr;
    for (Bicho* b : lista) {
        if (b->GetTipoCompor() != TIPO_CHUSMA) todosChusma = false;
        if (Bicho* v = b->GetVehiculo()) {
            if (!referencia)
                referencia = v;
            else if (v != referencia)
                todosEnUno = false;
            alguienVehiculo = true;
        } else {
            todosEnUno = false;
        }
        const int32_t fisico = b->GetEstadoFisico();
        if (fisico == 2 || fisico == 14 || fisico == 15) alguienNada = true;
    }
    const auto conductor = [&] {
        return referencia && e.HayAsientoConductor(referencia) &&
               GetServiciosHabitaculo().GetConductor(referencia->GetHabitaculo()) != nullptr;
    };
    if (cursorArmas) {
        if (todosChusma) {
            indice = 8;
        } else if (todosEnUno) {
            if (conductor()) indice = 4;
        } else {
            bool armado = false;
            for (Bicho* b : lista)
                if (const ParametrosPersonaje* p = b->GetParametrosPersonaje())
                    armado = armado || (p->banderasEstado & 0x40u) || (p->banderasEstado & 0x1000100u) ||
                             (p->accionesPosibles2 & 0x600u);
            if (armado) indice = 3;
        }
    } else if (todosEnUno || alguienVehiculo) {
        if (referencia && e.GetTipoPortador(referencia) == 11)
            indice = 5;
        else if (referencia && (e.GetFlagsHabitaculo(referencia) & 0x4u) && conductor())
            indice = 4;
        else if (alguienNada)
            indice = 5;
    } else if (alguienNada) {
        indice = 5;
    }
    indiceAccion = indice;
}

void SubInterfazMultiple::CalculaCursor(const PuntoCursor* punto)
{
    AccionCursorMultiple* accion = GetAccion();
    if (accion && punto) cursor = accion->GetCursor(*punto, GetSeleccionados());
}

void SubInterfazMultiple::SueltaItemActual()
{
    if (itemActual && itemActual->IsActivo()) itemActual->Suelta();
    itemActual = nullptr;
    itemActivo = 0;
}

// ---- Orders ----

void SubInterfazMultiple::EnviaOrden(Orden& orden, int32_t)
{
    SellaJugador(orden);
    const bool teletransporte = orden.tipo == V_TELETRANSPORTATE_A_PUNTO;
    // Every vehicle already reached: a vector, so that no count of vehicles is too many.
    std::vector<const Bicho*> vehiculos;
    for (Bicho* b : GetSeleccionados()) {
        if (teletransporte) {
            if (const Bicho* v = b->GetVehiculo()) {
                if (std::find(vehiculos.begin(), vehiculos.end(), v) != vehiculos.end()) continue;
                vehiculos.push_back(v);
            }
        }
        EnviaOrdenMundo(b, orden);
    }
}

void SubInterfazMultiple::EnviaOrdenABicho(Orden& orden, Bicho* b) { EnviaOrdenMundo(b, orden); }

// ---- The tick ----

void SubInterfazMultiple::Actualiza()
{
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    if (controlTeclado) {
        for (Bicho* b : GetSeleccionados()) {
            if (!b->GetVehiculo() || !e.IsAsientoMarcado(b)) continue;
            Orden orden;
            orden.SetTipo(V_CONDUCE_SEGUN_TECLADO);
            if (ParametrosTeclas* p = orden.Get<ParametrosTeclas>()) {
                static const char* const COMANDOS[5] = {"VEHICULO_RIGHT", "VEHICULO_LEFT", "VEHICULO_UP",
                                                        "VEHICULO_DOWN", "VEHICULO_TURBO"};
                for (int32_t i = 0; i < 5; ++i) p->teclas[i] = e.IsComandoActivo(COMANDOS[i]) ? 1 : 0;
            }
            EnviaOrdenABicho(orden, b);
            break;
        }
    }
    SigueBichos();
    if (!itemActual) {
        EligeAccion();
    } else if (!itemActual->IsActivo()) {
        itemActual = nullptr;
        itemActivo = 0;
        EligeAccion();
    }
    CalculaCursor(e.GetPuntoRaton());
}

void SubInterfazMultiple::SigueActivo(Bicho* a, int32_t& escena)
{
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    const int32_t suya = a->GetEscenario();
    const int32_t v = e.GetEscenarioActivo();
    const bool retardada = a->GetMarcaSeleccion() != 0, inmediata = e.GetMarcaInterfaz(a) != 0;
    if (retardada || inmediata) {
        if (sigueEscenario && suya >= 0 && escena >= 0 && v != suya && v == escena) {
            if (retardada) {
                saltoPendiente = 1;
                ticksSalto = TICKS_SALTO;
                escenaSalto = suya;
                a->SetMarcaSeleccion(0);
            } else {
                e.CamaraVaABicho(a);
                e.MuestraEscenario(suya);
                a->SetMarcaInterfaz(0);
            }
        }
        if (v == suya) sigueEscenario = 1;
        escena = suya;
        return;
    }
    int32_t origen = -1, destino = -1;
    bool transfer = false;
    if (e.GetPasoBicho(a, origen, destino, transfer)) {
        if (sigueEscenario && origen >= 0 && destino >= 0 && suya == destino && v != destino && v == origen) {
            if (transfer) {
                e.CamaraSigueBicho(a);
                e.MuestraEscenario(destino);
            } else {
                e.CamaraSigueBichoPorPaso(a);
                if (e.GetEscenarioPrincipal() != escena) e.MuestraEscenario(destino);
            }
        }
        if (suya == v) sigueEscenario = 1;
        escena = suya;
    }
}

void SubInterfazMultiple::SigueBichos()
{
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    for (EstadoBicho& s : estados) {
        Bicho* b = s.bicho.Get();
        if (!b) continue;
        if (e.GetEscenarioAlias(s.escenario) != e.GetEscenarioAlias(b->GetEscenario())) {
            (b->GetVehiculo() ? b->GetVehiculo() : b)->IniciaFlash();
            s.escenario = b->GetEscenario();
        }
    }
    if (Bicho* a = GetBichoActivo()) {
        if (a->GetEscenario() != escenaActivo) SigueActivo(a, escenaActivo);
    } else if (!bichoVehiculo.Get()) {
        for (EstadoBicho& s : estados) {
            Bicho* b = s.bicho.Get();
            if (!b || !(e.GetMarcaInterfaz(b) || b->GetMarcaSeleccion())) continue;
            bichoVehiculo.Enlaza(b);
            escenaVehiculo = b->GetEscenario();
            if (e.GetMarcaInterfaz(b))
                s.marcaInterfaz = 1;
            else
                s.marcaSeleccion = 1;
            break;
        }
    } else if (bichoVehiculo.Get()->GetEscenario() != escenaVehiculo) {
        SigueActivo(bichoVehiculo.Get(), escenaVehiculo);
    }
    for (EstadoBicho& s : estados) {
        if (Bicho* b = s.bicho.Get()) {
            s.paso = e.GetRegistroPaso(b);
            s.marcaSeleccion = b->GetMarcaSeleccion();
            s.marcaInterfaz = e.GetMarcaInterfaz(b);
        }
    }
}

// ---- The shared vehicle ----

Bicho* SubInterfazMultiple::GetBichoVehiculoComun()
{
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    Bicho* vehiculo = nullptr;
    Bicho* resultado = nullptr;
    for (Bicho* b : GetSeleccionados()) {
        Bicho* v = b->GetVehiculo();
        if (!v || (vehiculo && v != vehiculo)) return nullptr;
        vehiculo = v;
        if (e.IsAsientoMarcado(b) && (e.GetFlagsHabitaculo(v) & 0x100u)) resultado = b;
    }
    return resultado;
}

void SubInterfazMultiple::OrdenTeclado(Bicho* b, int32_t tipo)
{
    Orden orden;
    orden.SetTipo(tipo);
    if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = b ? b->GetVehiculo() : nullptr;
    EnviaOrdenABicho(orden, b);
}

void SubInterfazMultiple::ActualizaGrupoVehiculo()
{
    Bicho* c = GetBichoVehiculoComun();
    if (c && !controlTeclado && c->GetEstadoFisico() != 34) {
        bichoTeclado.Enlaza(c);
        controlTeclado = 1;
        OrdenTeclado(c, V_EMPIEZA_CONTROL_POR_TECLADO);
    } else if (!c && controlTeclado) {
        OrdenTeclado(bichoTeclado.Get(), V_TERMINA_CONTROL_POR_TECLADO);
        controlTeclado = 0;
    }
}

// ---- Mouse and elements ----

void SubInterfazMultiple::ProcesaRaton(const EventoRatonMundo& evento)
{
    AccionCursorMultiple* accion = GetAccion();
    if (!accion) return;
    accion->ProcesaRaton(evento, GetSeleccionados());
    if ((evento.tipo == 516 || evento.tipo == 518) && accion->IsCancelable()) {
        SueltaItemActual();
        if (!bichos.empty()) EligeAccion();
    }
}

void SubInterfazMultiple::PulsaElemento(int32_t elemento)
{
    for (const std::unique_ptr<BotonItemMultiple>& item : items) {
        if (item->GetElemento() != elemento) continue;
        if (item.get() != itemActual) {
            SueltaItemActual();
            EligeAccion();
        }
        item->Pulsa();
        if (item->IsActivo()) {
            itemActual = item.get();
            itemActivo = 1;
            indiceAccion = item->GetIndiceAccion();
        }
        return;
    }
}

// ---- Descriptors ----

void SubInterfazMultiple::LlenaDatosElementos(std::vector<DescriptorElemento>& descriptores)
{
    descriptores.clear();
    QuitaMuertos();
    const std::vector<Bicho*> lista = GetSeleccionados();
    bool bloqueado = false;
    float barras[3] = {100.0f, 100.0f, 100.0f};
    uint32_t mascara = lista.empty() ? 0x01u : 0x3Eu;
    bool pistola = false, dePie = false, agachado = false, chusmaAtaca = false, chusmaNoAtaca = false;
    bool chusma = false, teclaOn = false, teclaOff = false, todosSumergen = true, todosEmergen = true;
    bool salirApagado = false, todosBarco = !lista.empty();
    uint8_t primerByte = 0;
    for (Bicho* b : lista) {
        const ParametrosPersonaje* p = b->GetParametrosPersonaje();
        const uint32_t estado = p ? p->banderasEstado : 0;
        if (estado & 0x2000u) bloqueado = true;
        if (p) {
            const float valores[3] = {p->porcentajeAire, p->porcentajeAgarre, p->porcentajeFrio};
            for (int32_t i = 0; i < 3; ++i)
                if (valores[i] > 0.0f) barras[i] = std::min(barras[i], valores[i]);
        }
        const int32_t fisico = b->GetEstadoFisico();
        switch (fisico) {
        case 1:
        case 11:
        case 13:
        case 16:
        case 17: mascara &= 0xC1u; break;
        case 2: mascara &= 0xF1u; break;
        case 5: mascara &= 0xC5u; break;
        case 6: mascara &= 0xC9u; break;
        case 7:
        case 39: mascara &= 0xC3u; break;
        default: mascara &= 0xE1u; break;
        }
        const bool perro = GetIdentidadBicho(b) == ALIADO_BRUNDO;
        if ((fisico == 1 || fisico == 11) && !b->GetVehiculo() && p && (p->accionesPosibles1 & 0x40u) &&
            !(estado & 0x1100u))
            pistola = true;
        if (!perro) {
            if (b->IsEstado(PALABRA_ENTIDAD, AGACHADO))
                agachado = true;
            else
                dePie = true;
        }
        if (IsChusma(b)) {
            chusma = true;
            if (estado & 0x200000u)
                chusmaNoAtaca = true;
            else
                chusmaAtaca = true;
        }
        teclaOn = teclaOn || (estado & 0x20u);
        teclaOff = teclaOff || (estado & 0x40u);
        const uint32_t estado3 = p ? p->banderasEstado3 : 0;
        todosSumergen = todosSumergen && (estado3 & 0x80u);
        todosEmergen = todosEmergen && (estado3 & 0x40u);
        const Bicho* v = b->GetVehiculo();
        if (v && (v->GetTipoCompor() == 33 || v->GetTipoCompor() == 127)) {
            primerByte = uint8_t(GetPalabraObjeto(v, 0) & 0xFF);
        } else {
            todosBarco = false;
        }
    }
    salirApagado = todosBarco && primerByte != 0;
    GrupoSituacion situacion = GRUPO_A_PIE;
    if (lista.empty() || bloqueado || (mascara & 0x20u))
        situacion = GRUPO_NINGUNA;
    else if (mascara & 0x02u)
        situacion = GRUPO_VEHICULOS;
    else if (mascara & 0x04u)
        situacion = GRUPO_NADANDO;
    else if (mascara & 0x08u)
        situacion = GRUPO_BUCEANDO;
    const bool pie = situacion == GRUPO_A_PIE, vehiculos = situacion == GRUPO_VEHICULOS;
    const bool ninguna = situacion == GRUPO_NINGUNA;
    for (const std::unique_ptr<BotonItemMultiple>& item : items) {
        const char* n = item->GetNombre();
        const auto es = [n](const char* nombre) { return strcasecmp(n, nombre) == 0; };
        bool disponible = false, activo = item.get() == itemActual, apagado = false;
        if (es("IT_PISTOLA_M")) {
            disponible = pie && pistola;
        } else if (es("IT_AGACHARSE_M")) {
            disponible = pie && dePie;
            activo = activo || (disponible && agachado);
        } else if (es("IT_LEVANTARSE_M")) {
            disponible = pie && agachado;
            activo = activo || (disponible && dePie);
        } else if (es("IT_AGACHARSE_LEVANTARSE_M")) {
            disponible = pie;
        } else if (es("IT_SALIR_M")) {
            disponible = vehiculos;
            apagado = vehiculos && salirApagado;
        } else if (es("IT_TECLADOON_M")) {
            disponible = vehiculos && teclaOn;
        } else if (es("IT_TECLADOOFF_M")) {
            disponible = vehiculos && teclaOff;
        } else if (es("IT_ATACAR_M")) {
            disponible = (pie || vehiculos || ninguna) && chusmaAtaca;
        } else if (es("IT_NO_ATACAR_M")) {
            disponible = (pie || vehiculos || ninguna) && chusmaNoAtaca;
        } else if (es("IT_AP_DEPIE_M") || es("IT_AP_TUMBADO_M") || es("IT_AP_ARRODILLADO_M")) {
            disponible = pie && chusma;
        } else if (es("IT_SUMERGIR_M")) {
            disponible = situacion == GRUPO_NADANDO && todosSumergen;
        } else if (es("IT_EMERGER_M")) {
            disponible = situacion == GRUPO_BUCEANDO && todosEmergen;
        }
        descriptores.push_back(DescriptorBoton(item->GetElemento(), disponible, -1, false, activo, apagado));
    }
    descriptores.push_back(DescriptorTriBarras(GetIndiceElementoInterfaz("TRIBARRAS"), 0, barras[0], barras[1],
                                               barras[2], barras[0] != 100.0f, barras[1] != 100.0f,
                                               barras[2] != 100.0f));
}

// ---- Shown and hidden ----

void SubInterfazMultiple::PonIconos()
{
    for (Bicho* b : GetSeleccionados())
        if (!FueraDeCombate(b)) b->PonIconoSobreCabeza(ICONO_MULTIPLE);
}

void SubInterfazMultiple::QuitaIconos()
{
    for (Bicho* b : GetSeleccionados())
        if (!FueraDeCombate(b)) b->PonIconoSobreCabeza(ICONO_NINGUNO);
}

void SubInterfazMultiple::Destella()
{
    for (Bicho* b : GetSeleccionados())
        if (!FueraDeCombate(b)) (b->GetVehiculo() ? b->GetVehiculo() : b)->IniciaFlash();
}

void SubInterfazMultiple::Activa()
{
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    if (GetPanelMultipleOrdenes() != this) {
        panelAnterior = GetPanelMultipleOrdenes();
        PonPanelMultipleOrdenes(this);
    }
    ActualizaGrupoVehiculo();
    bichoVehiculo.Enlaza(nullptr);
    escenaVehiculo = -1;
    PonIconos();
    Destella();
    for (Bicho* b : GetSeleccionados()) {
        if (supra && e.IsVisibleEnPrincipal(b))
            if (SubInterfaz* panel = supra->BuscaSubInterfaz(b)) panel->GuardaAngulosCamara();
        if (e.GetFlagsSeleccion(b) & ATIENDE_USUARIO) {
            Orden orden;
            orden.SetTipo(V_ATIENDE_USUARIO);
            EnviaOrdenABicho(orden, b);
        }
    }
}

void SubInterfazMultiple::Desactiva()
{
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    for (Bicho* b : GetSeleccionados())
        if (supra && !IsChusma(b) && e.IsVisibleEnPrincipal(b))
            if (SubInterfaz* panel = supra->BuscaSubInterfaz(b)) panel->GuardaAngulosCamara();
    SueltaItemActual();
    bichoActivo.Enlaza(nullptr);
    escenaActivo = escenaVehiculo = -1;
    if (GetPanelMultipleOrdenes() == this) PonPanelMultipleOrdenes(panelAnterior);
    panelAnterior = nullptr;
}

void SubInterfazMultiple::VaciaBichos()
{
    QuitaIconos();
    EntornoPanelesSeleccion& e = GetEntornoPanelesSeleccion();
    Bicho* conductor = nullptr;
    for (Bicho* b : GetSeleccionados())
        if (b->GetVehiculo() && e.IsAsientoMarcado(b)) conductor = b;
    bichos.clear();
    estados.clear();
    if (controlTeclado) {
        if (conductor && supra)
            if (SubInterfaz* panel = supra->BuscaSubInterfaz(conductor)) {
                Orden orden;
                orden.SetTipo(V_TERMINA_CONTROL_POR_TECLADO);
                if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = conductor->GetVehiculo();
                panel->EnviaOrden(orden, 0);
            }
        controlTeclado = 0;
    }
}

// ---- Saving ----

int32_t SubInterfazMultiple::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const bool d = direccion != 0;
    if (!d) {
        BorraItems();
        Reinicia();
    }
    if (SubInterfaz::Serializa(direccion, flujo) != 0) return 1;
    if (!configurada) return 0;
    const auto falla = [&] {
        if (!d) {
            BorraItems();
            Reinicia();
            Libera();
        }
        return 1;
    };
    if (!Campo(direccion, &cursor, flujo) || !Campo(direccion, &indiceAccion, flujo)) return falla();
    if (!d && (indiceAccion < 0 || indiceAccion >= NUM_ACCIONES)) return falla();
    // A saved character takes at least its name's length word.
    uint32_t cuenta = uint32_t(bichos.size());
    if (!Campo(direccion, &cuenta, flujo)) return falla();
    if (!d && uint64_t(cuenta) * 4 > flujo->GetRestantes()) return falla();
    if (!d) bichos.resize(cuenta);
    for (uint32_t i = 0; i < cuenta; ++i)
        if (!CampoBicho(direccion, bichos[i], flujo)) return falla();
    cuenta = uint32_t(estados.size());
    if (!Campo(direccion, &cuenta, flujo)) return falla();
    if (!d && uint64_t(cuenta) * 12 > flujo->GetRestantes()) return falla();
    if (!d) estados.resize(cuenta);
    for (uint32_t i = 0; i < cuenta; ++i) {
        EstadoBicho& s = estados[i];
        uint16_t relleno = 0;
        if (!CampoBicho(direccion, s.bicho, flujo) || !Campo(direccion, &s.marcaSeleccion, flujo) ||
            !Campo(direccion, &s.marcaInterfaz, flujo) || !Campo(direccion, &relleno, flujo) ||
            !Campo(direccion, &s.escenario, flujo))
            return falla();
        if (!d) s.paso = s.bicho.Get() ? GetEntornoPanelesSeleccion().GetRegistroPaso(s.bicho.Get()) : nullptr;
    }
    uint16_t relleno = 0;
    if (!Campo(direccion, &sigueEscenario, flujo) || !Campo(direccion, &saltoPendiente, flujo) ||
        !Campo(direccion, &relleno, flujo) || !Campo(direccion, &escenaSalto, flujo) ||
        !Campo(direccion, &ticksSalto, flujo) || !CampoBicho(direccion, bichoActivo, flujo))
        return falla();
    if (!d && (sigueEscenario > 1 || saltoPendiente > 1 || ticksSalto < 0 || ticksSalto > TICKS_SALTO)) return falla();
    cuenta = uint32_t(items.size());
    if (!Campo(direccion, &cuenta, flujo)) return falla();
    // An item takes at least its key and its one-byte initialised flag.
    if (!d && uint64_t(cuenta) * 5 > flujo->GetRestantes()) return falla();
    for (uint32_t i = 0; i < cuenta; ++i) {
        int32_t clave = d ? items[i]->GetId() : 0;
        if (!Campo(direccion, &clave, flujo)) return falla();
        if (d) {
            if (items[i]->Serializa(GRABA, flujo) != 0) return falla();
            continue;
        }
        std::unique_ptr<BotonItemMultiple> item = CreaItemPorClave(clave);
        if (!item || item->Carga(flujo, this) != 0 || !Registra(item->GetElemento())) return falla();
        items.push_back(std::move(item));
    }
    int32_t hayActual = itemActual ? 1 : 0;
    if (!Campo(direccion, &hayActual, flujo)) return falla();
    if (hayActual) {
        int32_t clave = itemActual ? itemActual->GetId() : 0;
        if (!Campo(direccion, &clave, flujo)) return falla();
        if (!d) {
            for (const std::unique_ptr<BotonItemMultiple>& item : items)
                if (item->GetId() == clave) itemActual = item.get();
            if (!itemActual) return falla();
        }
    }
    if (!CampoBicho(direccion, bichoTeclado, flujo) || !Campo(direccion, &escenaActivo, flujo) ||
        !CampoBicho(direccion, bichoVehiculo, flujo) || !Campo(direccion, &escenaVehiculo, flujo))
        return falla();
    if (!d && !Registra(GetIndiceElementoInterfaz("TRIBARRAS"))) return falla();
    return 0;
}
