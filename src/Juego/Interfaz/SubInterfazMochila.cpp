#include "Juego/Interfaz/SubInterfazMochila.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Interfaz/ColaOrdenesPersonaje.h"
#include "Juego/Interfaz/DisponibilidadBotones.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/TablaCaras.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/TablaItems.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

EntornoPanelMochila s_entornoVacio;
EntornoPanelMochila* s_entorno = nullptr;

// The weapon table: the item, the cursor action that aims it and its bit in the equipment set.
struct FilaArma {
    const char* item;
    int32_t accion;
    int32_t bitEquipo;
};
constexpr FilaArma ARMAS[SubInterfazMochila::NUM_ARMAS] = {
    {"IT_CUCHILLO_S", 10, 7},          {"IT_PISTOLA_S", 6, 6},          {"IT_LANZALLAMAS_S", 45, 22},
    {"IT_BAZOOKA_S", 46, 24},          {"IT_RIFLE_S", 17, 8},           {"IT_RIFLECORTO_S", 8, 42},
    {"IT_JERINGUILLA_S", 55, 31},      {"IT_DISPARAR_ARPON_S", 65, 37}, {"IT_METRALLETA_S", 7, 41},
    {"IT_MOLOTOV_S", 58, 33},          {"IT_GRANADA_S", 25, 23},        {"IT_CUCHILLO_S", 10, 7},
    {"IT_CUCHILLO_LANZABLE_S", 83, 7}, {"IT_BOMBA_GAS_S", 88, 61},
};

// Cursor actions the choice names.
enum : int32_t {
    ACCION_ANDAR = 1,
    ACCION_PERRO = 2,
    ACCION_SENSIBLE = 3,
    ACCION_BUCEO_SENSIBLE = 4,
    ACCION_VENTANA_SENSIBLE = 5,
    ACCION_ESCALA = 13,
    ACCION_NADAR = 16,
    ACCION_BUCEO = 20,
    ACCION_VENTANA_ASOMADO = 29,
    ACCION_CABLE = 30,
    ACCION_OCUPADO = 59,
    ACCION_NADAR_SENSIBLE = 81,
    ACCION_OBJETOS_SENSIBLE = 89,
};

// Physical states the choice and the mouse read.
enum : int32_t {
    FISICO_BUCEANDO = 6,
    FISICO_PRIMERO_SIN_CLIC_DERECHO = 8,
    FISICO_ULTIMO_SIN_CLIC_DERECHO = 10,
    FISICO_CONTROL_EXCLUIDO = 34,
};

constexpr uint32_t ESTADO_FUERA_DE_COMBATE = 0x21;

// The binary angle of a number of degrees.
uint32_t AnguloDeGrados(double grados) { return uint32_t(int64_t(grados * 4294967296.0 / 360.0)); }

uint64_t GetEquipo(const ParametrosPersonaje& p)
{
    return uint64_t(p.accionesPosibles1) | (uint64_t(p.accionesPosibles2) << 32);
}

bool IsBitEquipo(const ParametrosPersonaje& p, int32_t bit)
{
    return bit >= 0 && bit < 64 && (GetEquipo(p) >> bit) & 1u;
}

template <class T>
bool Campo(int32_t direccion, T* valor, FlujoGrabaCarga* flujo)
{
    return GrabaCargaValor(direccion, valor, flujo) == 0;
}

bool EnRango(int32_t valor, int32_t minimo, int32_t maximo) { return valor >= minimo && valor <= maximo; }

}  // namespace

EntornoPanelMochila& GetEntornoPanelMochila() { return s_entorno ? *s_entorno : s_entornoVacio; }
void PonEntornoPanelMochila(EntornoPanelMochila* entorno) { s_entorno = entorno; }

// ---- The weapon table ----

const char* SubInterfazMochila::GetNombreArma(int32_t fila)
{
    return fila >= 0 && fila < NUM_ARMAS ? ARMAS[fila].item : nullptr;
}

int32_t SubInterfazMochila::GetAccionArma(int32_t fila)
{
    return fila >= 0 && fila < NUM_ARMAS ? ARMAS[fila].accion : -1;
}

int32_t SubInterfazMochila::BuscaFilaArma(const char* nombreItem)
{
    if (!nombreItem) return -1;
    for (int32_t i = 0; i < NUM_ARMAS; ++i)
        if (strcasecmp(ARMAS[i].item, nombreItem) == 0) return i;
    return -1;
}

// ---- Life ----

SubInterfazMochila::SubInterfazMochila() = default;

SubInterfazMochila::~SubInterfazMochila()
{
    if (configurada) Libera();
}

void SubInterfazMochila::ReiniciaCampos()
{
    estadoGrabacion = GRABACION_PARADA;
    itemActual = nullptr;
    bicho.Enlaza(nullptr);
    indiceArma = indicePistola = -1;
    identidad = 0;
    cursor = CURSOR_POR_DEFECTO;
    indiceAccion = 0;
    giroMirada = inclinacionMirada = 0;
    cuentaMirar = 0;
    idPeticion = -1;
    mirando = 0;
    angulosCamara[0] = angulosCamara[1] = -1.0f;
    escenaBicho = 0;
    sigueEscenario = 0;
    zoom = 0;
    idVisor = -1;
    saltoPendiente = 0;
    ticksSalto = 0;
    escenaSalto = 0;
}

void SubInterfazMochila::BorraItems()
{
    itemActual = nullptr;
    items.clear();
    fichas.clear();
}

void SubInterfazMochila::Libera()
{
    BorraItems();
    SubInterfaz::Libera();
}

bool SubInterfazMochila::Registra(int32_t elemento)
{
    if (!layout || elemento <= 0) return true;
    return layout->CreaElementoPorId(indice, DUENO_LAYOUT, elemento) == 0;
}

bool SubInterfazMochila::Registra(const char* nombreElemento)
{
    return Registra(GetIndiceElementoInterfaz(nombreElemento));
}

bool SubInterfazMochila::RegistraBarras()
{
    bool ok = true;
    if (GetCargaMaximaAliado(nombre) != -1.0f) ok = ok && Registra("TRIBARRAS");
    if (GetVidaAliadoPorNombre(nombre) != -1) ok = ok && Registra("BARRA_VIDA");
    return ok;
}

int32_t SubInterfazMochila::CargaItems(const NodoDatos* lista)
{
    if (!lista) return 0;
    for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
        const NodoDatos* hijo = lista->GetHijoIndice(i);
        const char* texto = hijo ? hijo->ValorTexto() : nullptr;
        std::unique_ptr<ItemInterfaz> item = texto ? CreaItemPorNombre(texto) : nullptr;
        if (!item || !Registra(item->GetElemento())) return 1;
        items.push_back(std::move(item));
    }
    return 0;
}

int32_t SubInterfazMochila::Carga(int32_t indiceTerminal, const NodoDatos* entrada, LayoutInterfaz* layoutInterfaz)
{
    BorraItems();
    ReiniciaCampos();
    layout = layoutInterfaz;
    char token[LARGO_NOMBRE + 1] = {};
    if (entrada) entrada->GetCadena("TOKEN", token, sizeof(token), "");
    Configura(indiceTerminal, token);
    identidad = GetIdentidadPorNombre(nombre);
    bicho.Enlaza(GetBichoPlantilla(identidad));
    cursor = CURSOR_POR_DEFECTO;
    indiceAccion = 0;
    indiceArma = indicePistola = FILA_PISTOLA;
    EligeAccion();
    bool ok = RegistraBarras() && Registra("RECBATCH") && Registra("PLAYBATCH");
    ok = ok && entrada && CargaItems(entrada->GetHijo("ITEMS_BASICOS")) == 0 &&
         CargaItems(entrada->GetHijo("ITEMS")) == 0;
    if (!ok) {
        Libera();
        return 1;
    }
    Bicho* b = bicho.Get();
    escenaBicho = b ? b->GetEscenario() : 0;
    if (!b || !GetEntornoPanelMochila().GetAngulosEscenario(escenaBicho, angulosCamara[0], angulosCamara[1])) {
        angulosCamara[0] = 0.0f;
        angulosCamara[1] = 40.0f;
    }
    sigueEscenario = 1;
    return configurada ? 0 : 1;
}

std::unique_ptr<SubInterfazMochila> CreaSubInterfazMochila(int32_t indice, const NodoDatos* entrada,
                                                           LayoutInterfaz* layout, ColaOrdenesPersonaje* cola)
{
    auto panel = std::make_unique<SubInterfazMochila>();
    panel->SetCola(cola);
    if (panel->Carga(indice, entrada, layout) != 0) return nullptr;
    return panel;
}

// ---- The cursor action ----

AccionCursor* SubInterfazMochila::GetAccion() const { return GetAccionCursor(indiceAccion); }

bool SubInterfazMochila::TieneMunicion(int32_t fila) const
{
    const Bicho* b = bicho.Get();
    const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
    const char* item = GetNombreArma(fila);
    if (!p || !item) return false;
    const std::string_view n(item);
    if (n == "IT_PISTOLA_S") return p->municionPistola != 0;
    if (n == "IT_CUCHILLO_S" || n == "IT_CUCHILLO_LANZABLE_S" || n == "IT_GRANADA_S" || n == "IT_GOLPEAR_S" ||
        n == "IT_MOLOTOV_S")
        return true;
    if (n == "IT_RIFLE_S") return p->municionFusil != 0;
    if (n == "IT_BAZOOKA_S") return p->municionBazooka != 0;
    if (n == "IT_JERINGUILLA_S") return p->dosisJeringuilla != 0;
    if (n == "IT_DISPARAR_ARPON_S") return p->municionArpon != 0;
    if (n == "IT_METRALLETA_S") return p->municionMetralleta != 0;
    if (n == "IT_RIFLECORTO_S") return p->municionRifleCorto != 0;
    if (n == "IT_LANZALLAMAS_S") return IsBitEquipo(*p, 22);
    return false;
}

int32_t SubInterfazMochila::EligeAccionArma() const
{
    const Bicho* b = bicho.Get();
    const int32_t fisico = b ? b->GetEstadoFisico() : 0;
    const int32_t porDefecto = fisico == FISICO_BUCEANDO ? ACCION_BUCEO : ACCION_ANDAR;
    int32_t accion = porDefecto;
    int32_t fila = -1;
    const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
    if (p && indiceArma >= 0 && indiceArma < NUM_ARMAS && IsBitEquipo(*p, ARMAS[indiceArma].bitEquipo)) {
        if (TieneMunicion(indiceArma))
            fila = indiceArma;
        else if (TieneMunicion(FILA_PISTOLA))
            fila = FILA_PISTOLA;
        if (fila >= 0) accion = ARMAS[fila].accion;
    }
    const std::string_view item = fila >= 0 ? ARMAS[fila].item : "";
    if (fisico == FISICO_BUCEANDO) return item == "IT_DISPARAR_ARPON_S" ? accion : ACCION_BUCEO;
    if (fisico == 20) return item == "IT_RIFLE_S" && p && !(p->salidasVentana & 0x80u) ? accion : ACCION_ESCALA;
    return accion;
}

void SubInterfazMochila::EligeAccion()
{
    Bicho* b = bicho.Get();
    int32_t c;
    if (GetIdentidadPorNombre(nombre) == ALIADO_BRUNDO) {
        c = ACCION_PERRO;
    } else {
        c = cursorSensible ? ACCION_SENSIBLE
                           : (b && GetIdentidadBicho(b) == ALIADO_BRUNDO ? ACCION_PERRO : ACCION_ANDAR);
        const int32_t impuesta =
            b ? GetEntornoPanelMochila().GetAccionImpuesta(b, c, cursorArmas != 0, cursorSensible != 0) : -1;
        const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
        if (impuesta >= 0) {
            c = impuesta;
        } else if (p && b && !b->GetVehiculo() && p->ventanaAsomado != nullptr) {
            // Leaning out of a window: looking out, or busy there (its exits, its weapon).
            if (p->banderasEstado & 0x1000u)
                c = ACCION_VENTANA_ASOMADO;
            else if (p->banderasEstado & 0x80000F00u)
                c = cursorSensible ? ACCION_VENTANA_SENSIBLE : (cursorArmas ? EligeAccionArma() : ACCION_OCUPADO);
        } else if (p && b && !b->GetVehiculo()) {
            const uint32_t estado = p->banderasEstado;
            const int32_t fisico = b->GetEstadoFisico();
            if (estado & 0x80000F00u) {
                c = ACCION_OCUPADO;
            } else if (estado & 0xC0000u) {
                c = ACCION_ANDAR;
            } else {
                switch (fisico) {
                case 1:
                case 11:
                case 13:
                    if (cursorArmas) c = EligeAccionArma();
                    break;
                case 2:
                case 14:
                case 15:
                case 41: c = ACCION_ESCALA; break;
                case 3: c = ACCION_CABLE; break;
                case 5: c = cursorSensible ? ACCION_NADAR_SENSIBLE : ACCION_NADAR; break;
                case 6:
                    c = cursorArmas ? EligeAccionArma() : (cursorSensible ? ACCION_BUCEO_SENSIBLE : ACCION_BUCEO);
                    break;
                case 20:
                    if (!cursorArmas || EligeAccionArma() == ACCION_ANDAR)
                        c = ACCION_ESCALA;
                    else
                        c = EligeAccionArma();
                    break;
                case 27:
                    if (cursorSensible) c = ACCION_OBJETOS_SENSIBLE;
                    break;
                case 36:
                case 37:
                    if (p->banderasEstado3 & 0x800u)
                        c = 61;
                    else if (p->banderasEstado3 & 0x1000u)
                        c = 60;
                    break;
                default: break;
                }
            }
        }
    }
    CambiaAccion(c);
}

void SubInterfazMochila::CambiaAccion(int32_t nueva)
{
    if (nueva == indiceAccion) return;
    if (AccionCursor* vieja = GetAccion()) vieja->Detiene();
    indiceAccion = nueva;
}

void SubInterfazMochila::CalculaCursor(const PuntoCursor* punto)
{
    AccionCursor* accion = GetAccion();
    if (accion && punto) cursor = accion->GetCursor(*punto, bicho.Get());
}

void SubInterfazMochila::SueltaItemActual()
{
    if (itemActual) itemActual->Suelta(bicho.Get());
    itemActual = nullptr;
    itemActivo = 0;
    EligeAccion();
}

// ---- Orders ----

void SubInterfazMochila::EnviaOrden(Orden& orden, int32_t suelta)
{
    SellaJugador(orden);
    if (cola && estadoGrabacion == GRABACION_GRABANDO) {
        cola->Encola(orden);
        return;
    }
    if (cola && estadoGrabacion == GRABACION_REPRODUCIENDO) return;
    if (suelta) SueltaItemActual();
    EnviaOrdenMundo(bicho.Get(), orden);
}

void SubInterfazMochila::ControlTeclado()
{
    EntornoPanelMochila& e = GetEntornoPanelMochila();
    static const char* const COMANDOS[8] = {"VEHICULO_RIGHT", "VEHICULO_LEFT", "VEHICULO_UP", "VEHICULO_DOWN",
                                            "VEHICULO_TURBO", "EMERGER",       "SUMERGIR",    "VEHICULO_SUPERTURBO"};
    uint8_t teclas[8] = {};
    for (int32_t i = 0; i < 8; ++i) teclas[i] = e.IsComandoActivo(COMANDOS[i]) ? 1 : 0;
    const bool direccion = teclas[0] || teclas[1] || teclas[2] || teclas[3];
    Orden orden;
    if (buceoTeclado) {
        if (!direccion && !teclas[5] && !teclas[6]) return;
        SueltaItemActual();
        orden.SetTipo(V_BUCEA_SEGUN_TECLADO);
    } else {
        if (!direccion) return;
        orden.SetTipo(V_CONDUCE_SEGUN_TECLADO);
    }
    if (ParametrosTeclas* p = orden.Get<ParametrosTeclas>()) std::memcpy(p->teclas, teclas, sizeof(teclas));
    EnviaOrden(orden, 0);
}

// ---- The tick ----

void SubInterfazMochila::CuentaAtras()
{
    if (!mirando) return;
    const int32_t antes = cuentaMirar--;
    if (antes <= 1) {
        GetEntornoPanelMochila().QuitaPeticion(idPeticion);
        mirando = 0;
    }
}

void SubInterfazMochila::Actualiza()
{
    EntornoPanelMochila& e = GetEntornoPanelMochila();
    Bicho* b = bicho.Get();
    const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
    int32_t dx = 0, dy = 0;
    if (p && e.GetMovimientoRelativo(dx, dy)) {
        // The status record has no look limit yet: the free bounds hold.
        giroMirada = std::clamp(giroMirada + dx, -GIRO_MAXIMO, GIRO_MAXIMO);
        inclinacionMirada = std::clamp(inclinacionMirada + dy, INCLINACION_MINIMA, INCLINACION_MAXIMA);
    } else {
        giroMirada = inclinacionMirada = 0;
    }
    if (controlTeclado || buceoTeclado) ControlTeclado();
    CuentaAtras();
    if (estadoGrabacion == GRABACION_REPRODUCIENDO && (!cola || !cola->IsEnCurso())) estadoGrabacion = GRABACION_PARADA;
    if (!itemActual) {
        EligeAccion();
    } else if (!itemActual->IsActivo()) {
        // The item let itself go (its order ended it): dropped without a release of its own.
        itemActual = nullptr;
        itemActivo = 0;
        EligeAccion();
    }
    CalculaCursor(e.GetPuntoRaton());
    SaltoPendiente(b);
    if (b) SigueBichoMochila(b);
}

void SubInterfazMochila::SaltoPendiente(Bicho* b)
{
    if (!saltoPendiente) return;
    const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
    if (!b || b->GetEscenario() != escenaSalto || (p && (p->banderasEstado & 0x100u))) {
        saltoPendiente = 0;
        return;
    }
    if (ticksSalto > 0) {
        --ticksSalto;
        return;
    }
    saltoPendiente = 0;
    EntornoPanelesSeleccion& s = GetEntornoPanelesSeleccion();
    if (s.GetEscenarioAlias(b->GetEscenario()) == s.GetEscenarioAlias(s.GetEscenarioActivo())) return;
    Destella();
    s.CamaraVaABicho(b);
    s.MuestraEscenario(b->GetEscenario());
}

void SubInterfazMochila::SigueBichoMochila(Bicho* b)
{
    const int32_t suya = b->GetEscenario();
    if (suya == escenaBicho) return;
    EntornoPanelesSeleccion& s = GetEntornoPanelesSeleccion();
    const int32_t v = s.GetEscenarioActivo();
    const bool retardada = b->GetMarcaSeleccion() != 0, inmediata = s.GetMarcaInterfaz(b) != 0;
    if (retardada || inmediata) {
        if (sigueEscenario && suya >= 0 && escenaBicho >= 0 && v != suya && v == escenaBicho) {
            if (retardada) {
                saltoPendiente = 1;
                ticksSalto = TICKS_SALTO;
                escenaSalto = suya;
                b->SetMarcaSeleccion(0);
            } else {
                s.CamaraVaABicho(b);
                Destella();
                s.MuestraEscenario(suya);
                b->SetMarcaInterfaz(0);
            }
        }
    } else {
        if (s.GetEscenarioAlias(suya) != s.GetEscenarioAlias(escenaBicho)) Destella();
        int32_t origen = -1, destino = -1;
        bool transfer = false;
        if (s.GetPasoBicho(b, origen, destino, transfer) && sigueEscenario && origen >= 0 && destino >= 0 &&
            suya == destino && v != destino && v == origen) {
            if (transfer) {
                s.CamaraSigueBicho(b);
                s.MuestraEscenario(destino);
            } else {
                s.CamaraSigueBichoPorPaso(b);
                if (s.GetEscenarioPrincipal() != escenaBicho) s.MuestraEscenario(destino);
            }
        }
    }
    if (v == suya) sigueEscenario = 1;
    escenaBicho = suya;
}

// ---- Elements ----

void SubInterfazMochila::PulsaElemento(int32_t elemento)
{
    const char* nombreElemento = GetNombreElementoInterfaz(elemento);
    if (nombreElemento && strcasecmp(nombreElemento, "RECBATCH") == 0) {
        estadoGrabacion = estadoGrabacion == GRABACION_PARADA ? GRABACION_GRABANDO : GRABACION_PARADA;
        return;
    }
    if (nombreElemento && strcasecmp(nombreElemento, "PLAYBATCH") == 0) {
        if (estadoGrabacion != GRABACION_PARADA) {
            if (cola) cola->Desactiva();
            estadoGrabacion = GRABACION_PARADA;
        } else {
            if (cola) cola->Activa();
            estadoGrabacion = GRABACION_REPRODUCIENDO;
        }
        return;
    }
    for (const std::unique_ptr<ItemInterfaz>& item : items) {
        if (item->GetElemento() != elemento || item.get() == itemActual) continue;
        if (itemActual) SueltaItemActual();
        item->Pulsa(bicho.Get());
        if (item->IsActivo()) {
            itemActual = item.get();
            itemActivo = 1;
            CambiaAccion(item->GetIndiceAccion());
            const int32_t fila = BuscaFilaArma(item->GetNombre());
            if (fila >= 0) indiceArma = fila;
            indicePistola = FILA_PISTOLA;
        }
        break;
    }
    MiraElemento(-1, elemento);
}

void SubInterfazMochila::MiraElemento(int32_t terminal, int32_t elemento)
{
    // A primary press (terminal -1) looks without forcing; a secondary press forces the camera.
    const char* n = GetNombreElementoInterfaz(elemento);
    if (!n) return;
    int32_t activador = -1;
    if (strcasecmp(n, "SENUELOON") == 0 || strcasecmp(n, "SENUELOOFF") == 0)
        activador = 0;
    else if (strncasecmp(n, "ACTIVADOR_", 10) == 0 && n[10] >= '1' && n[10] <= '5' && n[11] == '\0')
        activador = n[10] - '0';
    if (activador < 0) return;
    if (Bicho* objetivo = GetEntornoPanelMochila().GetObjetivoActivador(bicho.Get(), activador))
        MiraObjeto(objetivo, terminal >= 0);
}

void SubInterfazMochila::MiraObjeto(Bicho* objetivo, bool fuerza)
{
    EntornoPanelMochila& e = GetEntornoPanelMochila();
    if (!objetivo || (!fuerza && e.IsEnPantalla(objetivo))) return;
    PosicionVista vista;
    if (!e.PreparaVista(bicho.Get(), objetivo, vista)) return;
    if (mirando) e.QuitaPeticion(idPeticion);
    mirando = 1;
    cuentaMirar = CUENTA_MIRAR;
    idPeticion = e.AnadePeticion(bicho.Get(), vista, 8);
}

void SubInterfazMochila::LlenaDatosElementos(std::vector<DescriptorElemento>& descriptores)
{
    descriptores.clear();
    if (fichas.size() != items.size()) {
        fichas.clear();
        for (const std::unique_ptr<ItemInterfaz>& item : items)
            fichas.push_back(GetFichaBoton(item->GetNombre(), item->GetElemento()));
    }
    Bicho* b = bicho.Get();
    EstadoBotones estado;
    LeeEstadoBotones(b, estadoGrabacion == GRABACION_REPRODUCIENDO, estado);
    int32_t actual = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == itemActual) actual = int32_t(i);
    descriptores.resize(items.size());
    if (LlenaBotones(estado, fichas.data(), int32_t(fichas.size()), actual, descriptores.data()) && itemActual)
        SueltaItemActual();
    // The bars: none shown while the character is out of action; the glass is the interface's.
    const bool ve = b && !estado.fueraDeCombate;
    const int32_t tribarras = GetIndiceElementoInterfaz("TRIBARRAS");
    descriptores.push_back(DescriptorTriBarras(tribarras, 0, estado.oxigeno, estado.esfuerzo, estado.resistencia,
                                               ve && (estado.estadoFisico == 6 || estado.oxigeno != 100.0f),
                                               ve && estado.esfuerzo != 100.0f, ve && estado.resistencia != 100.0f));
    descriptores.push_back(DescriptorVida(GetIndiceElementoInterfaz("BARRA_VIDA"), estado.vida, estado.vidaMaxima));
    const int32_t rec = GetIndiceElementoInterfaz("RECBATCH"), play = GetIndiceElementoInterfaz("PLAYBATCH");
    const bool conOrdenes = cola && !cola->GetOrdenes().empty();
    descriptores.push_back(DescriptorBoton(rec, estadoGrabacion != GRABACION_REPRODUCIENDO, -1, false,
                                           estadoGrabacion == GRABACION_GRABANDO, false));
    descriptores.push_back(DescriptorBoton(
        play, estadoGrabacion == GRABACION_REPRODUCIENDO || (estadoGrabacion == GRABACION_PARADA && conOrdenes), -1,
        false, estadoGrabacion == GRABACION_REPRODUCIENDO, false));
}

// ---- Mouse ----

void SubInterfazMochila::ProcesaRaton(const EventoRatonMundo& evento)
{
    AccionCursor* accion = GetAccion();
    if (!accion) return;
    Bicho* b = bicho.Get();
    if (evento.tipo != 518 || evento.valor != 0) {
        accion->ProcesaRaton(evento, b);
        return;
    }
    const int32_t fisico = b ? b->GetEstadoFisico() : 0;
    if (fisico >= FISICO_PRIMERO_SIN_CLIC_DERECHO && fisico <= FISICO_ULTIMO_SIN_CLIC_DERECHO) return;
    const bool terminada = accion->IsCancelablePorClicDerecho(b);
    accion->ProcesaRaton(evento, b);
    if (terminada) SueltaItemActual();
}

int32_t SubInterfazMochila::GetCursor()
{
    const Bicho* b = bicho.Get();
    if (b && b->IsEstado(PALABRA_ENTIDAD, ESTADO_FUERA_DE_COMBATE)) return CURSOR_POR_DEFECTO;
    return cursor;
}

int32_t SubInterfazMochila::ConsultaAccionActual()
{
    AccionCursor* accion = GetAccion();
    return accion && accion->IsValidoEnChusma() ? 1 : 0;
}

void SubInterfazMochila::SetCursorSensible(uint8_t estado, uint8_t movido, const EventoRatonMundo& raton)
{
    const bool cambia = estado != cursorSensible;
    cursorSensible = estado;
    if (!cambia) return;
    if (!itemActual || (estado && movido)) {
        EligeAccion();
        CalculaCursor(&raton.punto);
    } else {
        CambiaAccion(itemActual->GetIndiceAccion());
    }
}

// ---- Showing ----

void SubInterfazMochila::Activa()
{
    activa = 1;
    PonIconos();
    Destella();
    Bicho* b = bicho.Get();
    EntornoPanelMochila& e = GetEntornoPanelMochila();
    if (b && !controlTeclado && b->GetEstadoFisico() != FISICO_CONTROL_EXCLUIDO && e.IsControlTecladoPosible(b)) {
        Orden orden;
        orden.SetTipo(V_EMPIEZA_CONTROL_POR_TECLADO);
        if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = b->GetVehiculo();
        controlTeclado = 1;
        EnviaOrden(orden, 0);
    }
    if (b && e.IsVisibleEnVisorPrincipal(b)) GuardaAngulosCamara();
}

void SubInterfazMochila::Desactiva()
{
    activa = 0;
    QuitaIconos();
    Bicho* b = bicho.Get();
    if (controlTeclado) {
        Orden orden;
        orden.SetTipo(V_TERMINA_CONTROL_POR_TECLADO);
        if (ParametrosBicho* p = orden.Get<ParametrosBicho>()) p->bicho = b ? b->GetVehiculo() : nullptr;
        controlTeclado = 0;
        EnviaOrden(orden, 0);
    }
    if (b && GetEntornoPanelMochila().IsVisibleEnVisorPrincipal(b)) GuardaAngulosCamara();
    const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
    if (p && p->lanzallamasDisparando) {
        Orden orden;
        orden.SetTipo(V_DEJA_DISPARAR_LANZALLAMAS);
        EnviaOrden(orden, 0);
    }
}

void SubInterfazMochila::PonIconos() { GetEntornoPanelMochila().PonIcono(bicho.Get(), 1); }
void SubInterfazMochila::QuitaIconos() { GetEntornoPanelMochila().PonIcono(bicho.Get(), 0); }

void SubInterfazMochila::Destella()
{
    Bicho* b = bicho.Get();
    if (!b) return;
    GetEntornoPanelMochila().Destella(b->GetVehiculo() ? b->GetVehiculo() : b);
}

void SubInterfazMochila::EmpiezaZoom()
{
    if (!activa) return;
    idVisor = GetEntornoPanelMochila().EmpiezaZoom();
    zoom = 1;
}

void SubInterfazMochila::AlCambiarSeleccion()
{
    if (!zoom) return;
    idVisor = GetEntornoPanelMochila().EmpiezaZoom();
}

void SubInterfazMochila::TerminaZoom()
{
    GetEntornoPanelMochila().TerminaZoom(idVisor);
    zoom = 0;
}

void SubInterfazMochila::GuardaAngulosCamara()
{
    uint32_t giro = 0, inclinacion = 0;
    if (!GetEntornoPanelMochila().GetAngulosVisorPrincipal(giro, inclinacion)) return;
    angulosCamara[0] = float(double(giro) * 360.0 / 4294967296.0);
    angulosCamara[1] = float(double(inclinacion) * 360.0 / 4294967296.0);
}

void SubInterfazMochila::GetGiroMirada(uint32_t& angulo) { angulo = AnguloDeGrados(-0.2 * giroMirada); }
void SubInterfazMochila::GetInclinacionMirada(uint32_t& angulo) { angulo = AnguloDeGrados(0.2 * inclinacionMirada); }

// ---- The face ----

void SubInterfazMochila::GetExpresion(ExpresionCara& expresion)
{
    const Bicho* b = bicho.Get();
    const ParametrosPersonaje* p = b ? b->GetParametrosPersonaje() : nullptr;
    const int32_t s = p ? p->resultado2 : 0, g = p ? p->resultado : -1;
    int32_t base;
    switch (s) {
    case 1: base = 3; break;
    case 3: base = 5; break;
    case 6: base = 8; break;
    case 7: base = 9; break;
    default: base = 1; break;
    }
    static constexpr int32_t GESTOS[8] = {2, 3, 4, 5, 6, 7, 8, 10};
    int32_t evento = g >= 0 && g < 8 ? GESTOS[g] : 1;
    if (GetSecuenciaExpresion(identidad, base) == -1) base = 1;
    if (GetSecuenciaExpresion(identidad, evento) == -1) evento = 2;
    expresion.clave = GetClaveExpresion(identidad, base);
    expresion.secuenciaReposo = GetSecuenciaExpresion(identidad, base);
    expresion.secuenciaEvento = GetSecuenciaExpresion(identidad, evento);
    // The status record carries no expression value of its own yet.
    expresion.parametro = 0;
    expresion.bucleReposo = base == 1 || base == 5 || base == 8 || base == 9 ? 1 : 0;
    expresion.eventoPendiente = evento == 4 || evento == 6 || evento == 7 ? 1 : 0;
    expresion.esperaMinima = GetNumFramesExpresion(identidad, base);
    expresion.duracionEvento = GetNumFramesExpresion(identidad, evento);
}

// ---- Saving ----

int32_t SubInterfazMochila::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        BorraItems();
        ReiniciaCampos();
    }
    if (SubInterfaz::Serializa(direccion, flujo) != 0) return 1;
    if (!configurada) return 0;
    // A failed load leaves a released panel without items; a failed save keeps the panel as it is.
    const auto falla = [&] {
        if (!direccion) {
            ReiniciaCampos();
            Libera();
        }
        return 1;
    };
    const bool d = direccion != 0;
    Bicho* b = bicho.Get();
    if (!Campo(direccion, &estadoGrabacion, flujo) || (!d && !EnRango(estadoGrabacion, 0, 2))) return falla();
    if (GrabaCargaBicho(direccion, &b, flujo) != 0) return falla();
    if (!d) bicho.Enlaza(b);
    if (!Campo(direccion, &indiceArma, flujo) || !Campo(direccion, &indicePistola, flujo)) return falla();
    if (!d && (!EnRango(indiceArma, -1, NUM_ARMAS - 1) || !EnRango(indicePistola, -1, NUM_ARMAS - 1))) return falla();
    uint8_t hayAccion = GetAccion() ? 1 : 0;
    bool ok = Campo(direccion, &identidad, flujo) && Campo(direccion, &cursor, flujo) &&
              Campo(direccion, &hayAccion, flujo) && Campo(direccion, &indiceAccion, flujo) &&
              Campo(direccion, &giroMirada, flujo) && Campo(direccion, &inclinacionMirada, flujo) &&
              Campo(direccion, &cuentaMirar, flujo) && Campo(direccion, &idPeticion, flujo) &&
              Campo(direccion, &mirando, flujo);
    if (!ok) return falla();
    if (!d &&
        (!EnRango(identidad, 0, NUM_IDENTIDADES_ALIADO - 1) || !EnRango(indiceAccion, 0, NUM_ACCIONES_CURSOR - 1) ||
         !EnRango(giroMirada, -GIRO_MAXIMO, GIRO_MAXIMO_LIMITADO) ||
         !EnRango(inclinacionMirada, INCLINACION_MINIMA, INCLINACION_MAXIMA) ||
         !EnRango(cuentaMirar, 0, CUENTA_MIRAR) || mirando > 1))
        return falla();

    // The items: when reading, the bars go to the layout first, each item as it is made.
    if (!d && !RegistraBarras()) return falla();
    uint32_t cuenta = uint32_t(items.size());
    if (!Campo(direccion, &cuenta, flujo)) return falla();
    // An item takes at least its key and its one-byte initialised flag.
    if (!d && (cuenta > uint32_t(MAX_ID_ITEM) + 1 || uint64_t(cuenta) * 5 > flujo->GetRestantes())) return falla();
    for (uint32_t i = 0; i < cuenta; ++i) {
        int32_t clave = d ? items[i]->GetId() : 0;
        if (!Campo(direccion, &clave, flujo)) return falla();
        if (!d) {
            std::unique_ptr<ItemInterfaz> item = CreaItemIndividualPorClave(clave);
            if (!item) return falla();
            items.push_back(std::move(item));
        }
        if (items[i]->Serializa(direccion, flujo) != 0) return falla();
        // A panel's item is set up and is the item its key made: one that is not would save a key
        // that makes no item, or another one.
        if (!d && (!items[i]->IsInicializada() || items[i]->GetId() != clave)) return falla();
        if (!d && !Registra(items[i]->GetElemento())) return falla();
    }
    uint8_t hayActual = itemActual ? 1 : 0;
    if (!Campo(direccion, &hayActual, flujo) || hayActual > 1) return falla();
    if (hayActual) {
        int32_t pos = 0;
        if (d)
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].get() == itemActual) pos = int32_t(i);
        if (!Campo(direccion, &pos, flujo)) return falla();
        if (!d) {
            if (!EnRango(pos, 0, int32_t(items.size()) - 1)) return falla();
            itemActual = items[std::size_t(pos)].get();
        }
    }
    ok = Campo(direccion, &angulosCamara[0], flujo) && Campo(direccion, &angulosCamara[1], flujo) &&
         Campo(direccion, &sigueEscenario, flujo) && Campo(direccion, &zoom, flujo) &&
         Campo(direccion, &idVisor, flujo) && Campo(direccion, &escenaBicho, flujo) &&
         Campo(direccion, &saltoPendiente, flujo) && Campo(direccion, &ticksSalto, flujo) &&
         Campo(direccion, &escenaSalto, flujo);
    if (!ok || (!d && (sigueEscenario > 1 || zoom > 1 || saltoPendiente > 1 || !EnRango(ticksSalto, 0, TICKS_SALTO))))
        return falla();
    if (!d && !(Registra("RECBATCH") && Registra("PLAYBATCH"))) return falla();
    return 0;
}

void ParaAnimacionesPersonajes(const SupraInterfaz& interfaz)
{
    for (int32_t identidad = 1; identidad < NUM_IDENTIDADES_ALIADO; ++identidad)
        if (Bicho* b = GetBichoPlantilla(identidad)) b->ApagaResaltado();
    for (size_t i = 0; i < interfaz.GetNumSubInterfaces(); ++i)
        if (Bicho* b = interfaz.GetSubInterfaz(i)->GetBicho()) b->ApagaResaltado();
}
