#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Interfaz/ControlConsola.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Juego/Armas/ObjetoAnimado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Interfaz/ElementosTerminal.h"
#include "Juego/Interfaz/GruposSeleccion.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/SubInterfazChusma.h"
#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
#include "Juego/Interfaz/TablaCaras.h"
#include "Juego/Interfaz/TeclasPersonajes.h"
#include "Juego/Interfaz/VentanasElementos.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"
#include "Juego/Sonido/RespuestasVoz.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "data/ParGlobal.h"
#include "platform/Plataforma.h"

namespace {

EntornoSupraInterfaz s_entornoVacio;

constexpr char MARCA_BLOQUE[4] = {'S', 'U', 'P', 'R'};
// A saved panel or order queue takes at least its configured byte.
constexpr uint64_t BYTES_MINIMOS_PANEL = 1;
// The state bits of a character out of action, and of one dead or disabled.
constexpr uint32_t ESTADO_FUERA_DE_COMBATE = 0x1;
constexpr uint32_t ESTADO_MUERTO_O_ABATIDO = 0x21;
constexpr const char* SEMILLA = "POR_EJEMPLO";

// The face element of each identity 1 to 10.
constexpr const char* kCarasIdentidad[] = {nullptr,           "CARACOMANDO", "CARAFRANCOTIRADOR", "CARACONDUCTOR",
                                           "CARAARTIFICIERO", "CARAESPIA",   "CARALANCHERO",      "CARAMIRELDA",
                                           "CARARATERO",      "CARABRUNDO",  "CARATARBEK"};
// The mode buttons of modes 1 to 4.
constexpr const char* kBotonesModo[] = {nullptr, "CAMARA", "MAPA", "OJO", "INTERROGACION"};

int32_t Elemento(const char* nombre) { return GetIndiceElementoInterfaz(nombre); }

bool IgualSinCaso(const char* a, const char* b) { return IgualesSinMayusculas(a, b); }

void Informa(const char* formato, ...)
{
    char linea[256];
    va_list args;
    va_start(args, formato);
    std::vsnprintf(linea, sizeof linea, formato, args);
    va_end(args);
    plataforma::SalidaDepuracion(linea);
}

// The block's tag; `comprueba` refuses another tag on reading.
int32_t GrabaCargaMarca(int32_t direccion, FlujoGrabaCarga* flujo, bool comprueba)
{
    char marca[4];
    std::memcpy(marca, MARCA_BLOQUE, sizeof marca);
    if (GrabaCargaBytes(flujo, direccion, marca, sizeof marca) != 0) return 1;
    return comprueba && std::memcmp(marca, MARCA_BLOQUE, sizeof marca) != 0 ? 1 : 0;
}

}  // namespace

SupraInterfaz::SupraInterfaz(EntornoSupraInterfaz* entornoMision)
    : entorno(entornoMision != nullptr ? entornoMision : &s_entornoVacio)
{}

SupraInterfaz::~SupraInterfaz() { Libera(); }

void SupraInterfaz::Omite(const char* parte)
{
    for (const char* o : omitidas)
        if (std::strcmp(o, parte) == 0) return;
    omitidas.push_back(parte);
    Informa("Interface: %s is not built; skipped\n", parte);
}

void SupraInterfaz::Reinicia()
{
    interfazVisible = grupoCarasVisible = grupoMochilaVisible = grupoActivadoresVisible = 0;
    grupoGlobalVisible = grupoAdicionalesVisible = 0;
    respuestasPendientes = rotacionVoz = modoConsola = 0;
    modo = modoAnterior = MODO_NORMAL;
    tipoSeleccion = SELECCION_NINGUNA;
    cursores.fill(0);
    bloqueada = teclaCamara = mantenBloqueo = 0;
    sinUso.fill(0);
    PonSubInterfazActual(nullptr);
    bichoActual = bichoSeguido = bichoResaltado = nullptr;
    estadoCara = EstadoCara{};
    estadoCaraAnterior = EstadoCara{};
    teclaSensible = teclaArmas = teclaVista = teclaGiroCamara = 0;
    teclaFlashObjetos = teclaFlashEnemigos = teclaGiroInterior = 0;
    camaraPorBoton = ojoPorBoton = apagarChivato = 0;
    esperaCara = 0;
    ratonMovido = siguiendoCamara = 0;
    accionModalActiva = 0;
    accionModal = nullptr;
    elementoModal = ticksSenal = palabraSinUso = 0;
    indiceChusma = 2;
    inventarioExaminado = inventarioPareja = vehiculoSeguido = nullptr;
    omitidas.clear();
    visorArrastre = nullptr;
    giroPendiente = 0;
    arrastreX = arrastreY = ratonX = ratonY = 0;
    ignoraDerecho = 0;
}

void SupraInterfaz::Libera()
{
    if (controlConsola) controlConsola->Libera();
    controlConsola.reset();
    QuitaInterrogacion();
    interrogacion.reset();
    accionInterrogacion = nullptr;
    PonSubInterfazActual(nullptr);
    PonPanelesSeleccion(nullptr, nullptr);
    panelMultiple.reset();
    panelChusma.reset();
    subInterfaces.clear();
    colasOrdenes.clear();
    if (layout) layout->Libera();
    layout.reset();
    ultimoEstadoRaton.reset();
    if (respuestasVoz) respuestasVoz->Libera();
    respuestasVoz.reset();
    grupos.reset();
    if (aleatorio) aleatorio->Libera();
    aleatorio.reset();
    cuentasAtras.clear();
    accionModal = nullptr;
    QuitaCamino();
    cargada = 0;
}

// ---- Loading ----

int32_t SupraInterfaz::RegistraElemento(int32_t terminal, int32_t dueno, int32_t id)
{
    return layout ? layout->CreaElementoPorId(terminal, dueno, id) : 1;
}

int32_t SupraInterfaz::RegistraElementosMochila(int32_t indice)
{
    if (modoConsola) return 0;
    for (const char* n : {"MOCHILA", "MOCHILAARMAS", "MOCHILAACTUAR", "MOCHILASOLTAR", "MOCHILAACCION"})
        if (RegistraElemento(indice, DUENO_MOCHILA, Elemento(n)) != 0) return 1;
    return 0;
}

int32_t SupraInterfaz::RegistraCaras()
{
    for (const auto& panel : subInterfaces) {
        char nombre[SubInterfaz::LARGO_NOMBRE + 8];
        std::snprintf(nombre, sizeof nombre, "CARA%s", panel->GetNombre());
        if (RegistraElemento(0, DUENO_PRINCIPAL, Elemento(nombre)) != 0) return 1;
    }
    return 0;
}

void SupraInterfaz::OrdenaSubInterfaces()
{
    OrdenaPorTeclaPersonaje(subInterfaces.begin(), subInterfaces.end(),
                            [](const std::unique_ptr<SubInterfazMochila>& p) { return p->GetNombre(); });
}

int32_t SupraInterfaz::LeeSubInterfaz(int32_t i, const NodoDatos* entrada)
{
    const NodoDatos* primero = entrada != nullptr ? entrada->GetHijoIndice(0) : nullptr;
    if (primero == nullptr) return 1;
    char tipo[SubInterfaz::LARGO_NOMBRE + 1] = {};
    primero->ValorCadena(tipo, sizeof tipo);
    const NodoDatos* bloque = entrada->GetHijoIndice(1);
    if (IgualSinCaso(tipo, "MOCHILA")) {
        char token[ColaOrdenesPersonaje::LARGO_NOMBRE + 1] = {};
        if (bloque != nullptr) bloque->GetCadena("TOKEN", token, sizeof token, "");
        auto cola = std::make_unique<ColaOrdenesPersonaje>();
        cola->Vincula(token);
        ColaOrdenesPersonaje* propia = cola.get();
        colasOrdenes.push_back(std::move(cola));
        std::unique_ptr<SubInterfazMochila> panel = CreaSubInterfazMochila(i, bloque, layout.get(), propia);
        if (!panel) {
            Informa("Interface: the backpack panel of %s does not load\n", token);
            return 1;
        }
        subInterfaces.push_back(std::move(panel));
        if (RegistraElementosMochila(i) != 0) {
            subInterfaces.pop_back();
            return 1;
        }
        return 0;
    }
    if (IgualSinCaso(tipo, "CHUSMA")) {
        panelChusma = std::make_unique<SubInterfazChusma>();
        if (panelChusma->Carga(i, bloque, layout.get()) != 0) {
            Informa("Interface: the crowd panel does not load\n");
            panelChusma.reset();
            return 1;
        }
        return modoConsola ? 0 : RegistraElemento(i, DUENO_CHUSMA, Elemento("MOCHILA_CHUSMA"));
    }
    Informa("Interface: unknown panel kind %s\n", tipo);
    return 1;
}

int32_t SupraInterfaz::Carga(const NodoDatos* seccion)
{
    Libera();
    Reinicia();

    int32_t error = 0;
    // 2. The layout.
    layout = std::make_unique<LayoutInterfaz>();
    if (layout->Carga(this) != 0) error = 1;
    entorno->ActualizaProgreso(30);
    // 3. The console-style interface.
    modoConsola = g_ParGlobal != nullptr && g_ParGlobal->interfazConsolas ? 1 : 0;
    // 4. The question mode's handler.
    if (!error && !modoConsola) error = CreaInterrogacion();
    // 5. The countdown elements.
    if (!error) LeeCuentasAtras(seccion);
    // 6. The panels.
    const NodoDatos* lista = seccion != nullptr ? seccion->GetHijo("SUBINTERFACES") : nullptr;
    if (!error && lista == nullptr) {
        Informa("Interface: the section has no %s\n", "SUBINTERFACES");
        error = 1;
    }
    const int32_t n = lista != nullptr ? lista->GetNumHijos() : 0;
    for (int32_t i = 1; !error && i <= n; ++i) {
        error = LeeSubInterfaz(i, lista->GetHijoIndice(i - 1));
        entorno->ActualizaProgreso(30 + 45 * i / n);
    }
    // 7 to 9. The selected face, the panel order and the faces.
    if (!error) error = RegistraElemento(0, DUENO_PRINCIPAL, Elemento("CARASELECCIONADA"));
    if (!error) {
        OrdenaSubInterfaces();
        error = RegistraCaras();
    }
    // 10. The pad controller.
    if (!error && modoConsola) error = CreaControlConsola();
    // 11. The multiple-selection panel (terminal n + 1).
    if (!error) {
        panelMultiple = std::make_unique<SubInterfazMultiple>(this);
        error = panelMultiple->Carga(n + 1, seccion, layout.get()) != 0 ? 1 : 0;
        if (!error && !modoConsola) error = RegistraElemento(n + 1, DUENO_MULTIPLE, Elemento("MOCHILA"));
        if (error) Informa("Interface: the multiple-selection panel does not load\n");
        if (!error) PonPanelesSeleccion(panelMultiple.get(), panelChusma.get());
        entorno->ActualizaProgreso(85);
    }
    // 12. The selection groups.
    if (!error) {
        grupos = std::make_unique<GruposSeleccion>();
        error = grupos->Inicializa();
    }
    // 13. The cursor numbers.
    cursores = {1, 11, 25, 14, 14, 19, 2, 21};
    // 14.
    if (error) {
        Libera();
    } else {
        ConstruyeTablaExpresiones(entorno->GetSecuencias());
        cargada = 1;
        layout->FinalizaCarga();
        interfazVisible = modoConsola != 0 ? 1 : 0;
        grupoCarasVisible = grupoMochilaVisible = grupoActivadoresVisible = 0;
        grupoGlobalVisible = grupoAdicionalesVisible = 0;
        CambiaVisibilidad();
    }
    // 15. Made whatever happened, and released with the rest.
    respuestasVoz = std::make_unique<RespuestasVoz>();
    respuestasVoz->Carga();
    entorno->ActualizaProgreso(100);
    aleatorio = std::make_unique<GeneradorAleatorio>();
    aleatorio->Siembra(SEMILLA);
    return error;
}

// ---- Groups ----

void SupraInterfaz::AplicaGrupos(bool conBarra)
{
    if (!layout) return;
    const bool v = interfazVisible != 0;
    layout->SetGrupoVisible(GRUPO_CARAS, v && grupoCarasVisible);
    if (conBarra) layout->SetGrupoVisible(GRUPO_BARRA, true);
    layout->SetGrupoVisible(GRUPO_MOCHILA, v && grupoMochilaVisible);
    layout->SetGrupoVisible(GRUPO_PRINCIPAL, v);
    layout->SetGrupoVisible(GRUPO_GLOBAL, v && grupoGlobalVisible);
    layout->SetGrupoVisible(GRUPO_ACTIVADORES, v && grupoActivadoresVisible);
    layout->SetGrupoVisible(GRUPO_ADICIONALES, v && grupoAdicionalesVisible);
}

void SupraInterfaz::CambiaVisibilidad()
{
    interfazVisible = interfazVisible ? 0 : 1;
    AplicaGrupos(false);
}

void SupraInterfaz::RestauraGrupos()
{
    AplicaGrupos(true);
    if (modoConsola && controlConsola) controlConsola->Reanuda();
}

int32_t SupraInterfaz::CreaControlConsola()
{
    controlConsola = std::make_unique<ControlConsola>(entorno->GetEntornoConsola());
    float moverse = 0.0f, correr = 0.0f;
    uint8_t soloUno = 0;
    entorno->GetParametrosConsola(moverse, correr, soloUno);
    return controlConsola->Inicializa(moverse, correr, soloUno) != 0 ? 1 : 0;
}

void SupraInterfaz::ProcesaEventoConsola(const EventoInput& evento)
{
    if (modoConsola != 1 || !controlConsola) return;
    EstadoPad pad;
    entorno->GetEstadoPad(pad);
    controlConsola->ProcesaMensaje(evento.tipo, evento.param1, pad);
}

// ---- Services ----

SubInterfaz* SupraInterfaz::BuscaSubInterfaz(const Bicho* bicho) const
{
    if (bicho == nullptr) return nullptr;
    for (const auto& p : subInterfaces)
        if (p->GetBicho() == bicho) return p.get();
    return nullptr;
}

void SupraInterfaz::MarcaPersonaje(const Bicho* bicho)
{
    if (SubInterfaz* panel = BuscaSubInterfaz(bicho)) panel->MarcaSeleccion();
}

void SupraInterfaz::DesmarcaPersonaje(const Bicho* bicho)
{
    if (SubInterfaz* panel = BuscaSubInterfaz(bicho)) panel->QuitaMarcaSeleccion();
}

SubInterfaz* SupraInterfaz::BuscaSubInterfazPorNombre(const char* nombre) const
{
    for (const auto& p : subInterfaces)
        if (IgualSinCaso(p->GetNombre(), nombre)) return p.get();
    return nullptr;
}

SubInterfaz* SupraInterfaz::BuscaSubInterfazPorIdentidad(int32_t identidad) const
{
    for (const auto& p : subInterfaces)
        if (p->GetIdentidad() == identidad) return p.get();
    return nullptr;
}

void SupraInterfaz::SenalaBicho(int32_t valor)
{
    ticksSenal = TICKS_SENAL;
    entorno->SetFlags(FLAG_SENAL);
    entorno->SetEscenarioPedido(valor);
}

void SupraInterfaz::AbreInventario(Bicho* examinado, Bicho* pareja)
{
    inventarioExaminado = examinado;
    inventarioPareja = pareja;
    if (layout)
        for (int32_t g = GRUPO_CARAS; g <= GRUPO_ADICIONALES; ++g) layout->SetGrupoVisible(g, false);
    // The characters' highlights stop while the inventory screen covers the game.
    if (subInterfazActual != nullptr) ParaAnimacionesPersonajes(*this);
    entorno->PideCambioPantalla(entorno->IsPartidaRed() ? 8 : 7);
}

void SupraInterfaz::EntregaInventario(Bicho*& examinado, Bicho*& pareja)
{
    examinado = inventarioExaminado;
    pareja = inventarioPareja;
    inventarioExaminado = inventarioPareja = nullptr;
}

bool SupraInterfaz::PuedeAbrirInventario(const Bicho* bicho) const
{
    return bicho != nullptr && inventarioExaminado == nullptr && inventarioPareja == nullptr;
}

bool SupraInterfaz::IsTerminalVisible() const { return !layout || layout->IsTerminalVisible(); }
void SupraInterfaz::SetTerminalVisible(uint8_t visible)
{
    if (layout) layout->SetTerminalVisible(visible != 0);
}
void SupraInterfaz::SetTerminalModo(uint8_t suprimido)
{
    if (layout) layout->SetTerminalSuprimido(suprimido != 0);
}
uint8_t SupraInterfaz::GetInterruptorLayout() const { return layout ? layout->GetInterruptor() : 0; }
void SupraInterfaz::SetInterruptorLayout(uint8_t valor)
{
    if (layout) layout->SetInterruptor(valor);
}

// ---- What the layout asks ----

bool SupraInterfaz::IsComandoEnEvento(int32_t comando, const EventoInput& evento)
{
    return entorno->IsComandoEnEvento(comando, evento);
}
int32_t SupraInterfaz::BuscaComando(const char* nombre) { return entorno->BuscaComando(nombre); }
void SupraInterfaz::GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas)
{
    entorno->GetTextoComando(comando, texto, longitud, comillas);
}
GEConjuntoLibrerias* SupraInterfaz::GetLibreriasInterfaz() { return entorno->GetLibreriasInterfaz(); }
V_Ventana* SupraInterfaz::GetRaiz() { return entorno->GetRaiz(); }
const GEImagen* SupraInterfaz::GetImagenCursor(int32_t cursor) { return entorno->GetImagenCursor(cursor); }
GEFuente* SupraInterfaz::GetFuente(int32_t cual) { return entorno->GetFuente(cual); }
std::unique_ptr<DibujoCara> SupraInterfaz::CreaDibujoCara(const NodoDatos& bloque, const InfoBoton* conjunto)
{
    return entorno->CreaDibujoCara(bloque, conjunto);
}
std::unique_ptr<ColaCara> SupraInterfaz::CreaColaCara() { return entorno->CreaColaCara(); }
std::unique_ptr<V_GraficoControl> SupraInterfaz::CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque)
{
    return entorno->CreaVentanaLibreta(elemento, bloque);
}

// ---- The tick ----

bool SupraInterfaz::IsOrdenEnColas() const
{
    for (const auto& c : colasOrdenes)
        if (!c->GetOrdenes().empty()) return true;
    return false;
}

bool SupraInterfaz::IsColasConOrdenesEnCurso() const
{
    for (const auto& c : colasOrdenes)
        if (!c->GetOrdenes().empty() && !c->IsEnCurso()) return false;
    return true;
}

void SupraInterfaz::AnadeDescriptor(DescriptorElemento* d, int32_t& n, int32_t maximo, const char* nombre,
                                    bool mostrado, bool pulsado, bool apagado) const
{
    if (n >= maximo) return;
    DescriptorElemento& e = d[n++];
    e = DescriptorElemento{};
    e.id = Elemento(nombre);
    e.disponible = mostrado ? 1 : 0;
    e.boton.estado = -1;
    e.boton.numero = -1;
    e.boton.activo = pulsado ? 1 : 0;
    e.boton.apagado = apagado ? 1 : 0;
}

int32_t SupraInterfaz::LlenaDescriptoresGlobales(DescriptorElemento* d, int32_t maximo)
{
    int32_t n = 0;
    // 1. The mode buttons, when the mode changed.
    if (modo != modoAnterior) {
        const bool saltaCamara = modoAnterior == MODO_CAMARA && siguiendoCamara != 0;
        if (modoAnterior > 0 && modoAnterior <= MODO_INTERROGACION && !saltaCamara)
            AnadeDescriptor(d, n, maximo, kBotonesModo[modoAnterior], true, false, false);
        if (modo > 0 && modo <= MODO_INTERROGACION)
            AnadeDescriptor(d, n, maximo, kBotonesModo[modo], true, true, false);
    }
    // 2 to 5.
    AnadeDescriptor(d, n, maximo, "LIBRETA", modo == MODO_MAPA, false, false);
    AnadeDescriptor(d, n, maximo, "PLAYBATCHGLOBAL", IsOrdenEnColas(), IsColasConOrdenesEnCurso(), false);
    const bool conDestino = IsConDestinoLibro();
    AnadeDescriptor(d, n, maximo, "CAMINO", conDestino, false, !conDestino || subInterfazActual == nullptr);
    AnadeDescriptor(d, n, maximo, "COLECCIONARIO", entorno->HayPaginasColeccionario(), false, false);
    // 6.
    modoAnterior = modo;
    // 7. The countdown elements.
    LlenaDescriptoresCuentasAtras(d, n, maximo);
    // 8. The faces: a face is selected with its panel current, or with its character in the
    // current multiple selection.
    std::vector<Bicho*> enMultiple;
    if (subInterfazActual != nullptr && subInterfazActual == multiple) enMultiple = multiple->GetListaBichos();
    for (const auto& panel : subInterfaces) {
        if (n >= maximo) break;
        Bicho* b = panel->GetBicho();
        const int32_t identidad = panel->GetIdentidad();
        DescriptorElemento& e = d[n++];
        e = DescriptorElemento{};
        e.id = identidad >= 1 && identidad <= 10 ? Elemento(kCarasIdentidad[identidad]) : 0;
        e.cara.vida = b != nullptr ? static_cast<int32_t>(b->GetPorcentajeVida()) : 0;
        e.cara.rol = identidad;
        e.cara.estadoSalud = GetEstadoSaludPersonaje(b);
        if (b != nullptr && (EsMiembroComando(b) || b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO))) {
            e.disponible = 1;
            e.cara.seleccionada = subInterfazActual == panel.get() ||
                                          std::find(enMultiple.begin(), enMultiple.end(), b) != enMultiple.end()
                                      ? 1
                                      : 0;
            e.cara.consciente = b->IsEstado(PALABRA_ENTIDAD, ESTADO_FUERA_DE_COMBATE) ? 0 : 1;
        } else {
            e.disponible = 0;
            e.cara.seleccionada = 0;
            e.cara.consciente = 1;
        }
    }
    AnadeDescriptor(d, n, maximo, "CARASELECCIONADA", tipoSeleccion == SELECCION_MOCHILA, false, false);
    return n;
}

int32_t SupraInterfaz::PausaReposo()
{
    const uint32_t r = aleatorio ? static_cast<uint32_t>(aleatorio->Siguiente()) : 0u;
    return GetPausaReposoCara(estadoCara.esperaMinima, r);
}

void SupraInterfaz::EnviaCara(bool evento)
{
    if (!evento)
        esperaCara = PausaReposo();
    else
        esperaCara = estadoCara.eventoPendiente ? estadoCara.duracionEvento - 2 : PausaReposo();
    NotificaCara(evento);
}

void SupraInterfaz::NotificaCara(bool evento)
{
    ControlCaraSeleccionada::AnimacionesCara datos{};
    if (!evento)
        datos = {estadoCara.clave, estadoCara.secuenciaReposo, 1, 0, estadoCara.bucleReposo, -1, 0, 0};
    else
        datos = {estadoCara.clave,           estadoCara.secuenciaEvento, 0, 0,
                 estadoCara.eventoPendiente, estadoCara.secuenciaReposo, 1, 0};
    if (layout)
        layout->NotificaElemento(0, Elemento("CARASELECCIONADA"), ControlCaraSeleccionada::NOTIFICA_ENCOLA, &datos);
    estadoCaraAnterior = estadoCara;
}

void SupraInterfaz::ActualizaCaraSeleccionada()
{
    if (tipoSeleccion != SELECCION_MOCHILA || subInterfazActual == nullptr) return;
    estadoCara = EstadoCara{};
    subInterfazActual->GetExpresion(estadoCara);
    const EstadoCara& a = estadoCaraAnterior;
    const EstadoCara& e = estadoCara;
    // 0 nothing, 1 idle, 2 event.
    int32_t envio = 0;
    if (e.clave == a.clave && e.secuenciaReposo == a.secuenciaReposo && e.secuenciaEvento == a.secuenciaEvento) {
        if (esperaCara == 0 && e.secuenciaEvento != -1) envio = 2;
    } else if (e.clave != a.clave || e.secuenciaReposo != a.secuenciaReposo) {
        if (e.eventoPendiente)
            envio = e.secuenciaEvento != -1 ? 2 : 0;
        else
            envio = e.secuenciaReposo != -1 ? 1 : 0;
    } else if (e.eventoPendiente || esperaCara == 0) {
        if (a.eventoPendiente && !e.eventoPendiente)
            envio = e.secuenciaReposo != -1 ? 1 : 0;
        else
            envio = e.secuenciaEvento != -1 ? 2 : 0;
    }
    --esperaCara;
    if (envio != 0) EnviaCara(envio == 2);
}

void SupraInterfaz::Actualiza()
{
    if (!cargada) return;
    if (modoConsola && controlConsola) {
        EstadoPad pad;
        entorno->GetEstadoPad(pad);
        controlConsola->Actualiza(pad);
    }
    if (!modoConsola) {
        LeeTeclasMantenidas();
        ActualizaVisorArrastre();
        entorno->SetTeclaCamara(teclaGiroCamara != 0);
        if (apagarChivato) {
            entorno->ApagaChivato();
            apagarChivato = 0;
        }
        if (tipoSeleccion != SELECCION_NINGUNA) {
            ActualizaSeguimientoCamara();
            if (bichoSeguido == nullptr && subInterfazActual != nullptr && subInterfazActual->IsZoom())
                bichoSeguido = subInterfazActual->GetBicho();
            if (tipoSeleccion == SELECCION_MULTIPLE) RevisaSeleccionMultiple();
            ActualizaCaraSeleccionada();
            if (subInterfazActual != nullptr) subInterfazActual->Actualiza();
        }
        ActualizaResaltado();
        if (ticksSenal > 0) {
            --ticksSenal;
        } else {
            entorno->QuitaFlags(FLAG_SENAL);
            entorno->SetEscenarioPedido(-1);
        }
        for (const auto& cola : colasOrdenes) cola->Actualiza();
        EnviaDescriptores();
    }
    ActualizaDesbloqueos();
    for (const auto& panel : subInterfaces) panel->CuentaAtras();
    if (respuestasVoz) respuestasVoz->Actualiza();
    // The path arrow plays its animation.
    if (flechaCamino) flechaCamino->Actualiza();
}

void SupraInterfaz::EnviaDescriptores()
{
    // The descriptors live on the stack: nothing is allocated per tick.
    std::array<DescriptorElemento, NUM_IDS_ELEMENTO_INTERFAZ> globales;
    const int32_t n = LlenaDescriptoresGlobales(globales.data(), NUM_IDS_ELEMENTO_INTERFAZ);
    if (subInterfazActual != nullptr && layout) {
        subInterfazActual->LlenaDatosElementos(descriptoresPanel);
        // The bars' glass follows the interface's visibility.
        const int32_t tribarras = Elemento("TRIBARRAS");
        for (DescriptorElemento& d : descriptoresPanel)
            if (d.id == tribarras) d.tribarra.cristal = interfazVisible;
        layout->EnviaDescriptores(subInterfazActual->GetIndice(), descriptoresPanel.data(),
                                  static_cast<int32_t>(descriptoresPanel.size()));
    }
    if (layout) layout->EnviaDescriptores(0, globales.data(), n);
}

void SupraInterfaz::ActualizaVista()
{
    if (!cargada || modoConsola) return;
    if (tipoSeleccion == SELECCION_MOCHILA && subInterfazActual != nullptr) {
        // A loaded game's face element starts empty, and its last sent state is not saved: the
        // face as it is now is sent again, as the idle sequence, or the event sequence when an
        // event is pending, and taken as the state last sent; the saved idle pause goes on.
        estadoCara = EstadoCara{};
        subInterfazActual->GetExpresion(estadoCara);
        const EstadoCara& a = estadoCaraAnterior;
        const EstadoCara& e = estadoCara;
        if (e.clave != a.clave || e.secuenciaReposo != a.secuenciaReposo || e.secuenciaEvento != a.secuenciaEvento) {
            const bool evento = e.eventoPendiente && e.secuenciaEvento != -1;
            if (evento || e.secuenciaReposo != -1) NotificaCara(evento);
        }
    }
    EnviaDescriptores();
}

// ---- Saved games ----

int32_t SupraInterfaz::GrabaCargaPaneles(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const bool graba = direccion == GRABA;
    if (graba) {
        if (!layout || layout->Serializa(GRABA, flujo, this) != 0) return 1;
    } else {
        layout = std::make_unique<LayoutInterfaz>();
        if (layout->Serializa(CARGA, flujo, this) != 0) return 1;
    }
    // The backpack panels.
    uint32_t cuenta = static_cast<uint32_t>(subInterfaces.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (graba) {
        for (const auto& p : subInterfaces)
            if (p->Serializa(GRABA, flujo) != 0) return 1;
    } else {
        if (cuenta > SubInterfaz::MAX_INDICE || cuenta * BYTES_MINIMOS_PANEL > flujo->GetRestantes()) return 1;
        for (uint32_t i = 0; i < cuenta; ++i) {
            auto panel = std::make_unique<SubInterfazMochila>();
            panel->SetLayout(layout.get());
            // Every listed panel was configured when it was saved.
            if (panel->Serializa(CARGA, flujo) != 0 || !panel->IsConfigurada()) return 1;
            const int32_t indice = panel->GetIndice();
            subInterfaces.push_back(std::move(panel));
            if (RegistraElementosMochila(indice) != 0) return 1;
        }
        OrdenaSubInterfaces();
        if (RegistraCaras() != 0) return 1;
    }
    if (GrabaCargaPanelesSeleccion(direccion, flujo) != 0) return 1;
    // The current panel by name.
    int32_t hayActual = subInterfazActual != nullptr ? 1 : 0;
    if (GrabaCargaValor(direccion, &hayActual, flujo) != 0) return 1;
    if (hayActual != 0) {
        char nombre[LARGO_NOMBRE_PANEL_GUARDADO + 1] = {};
        if (graba) std::snprintf(nombre, sizeof nombre, "%s", subInterfazActual->GetNombre());
        if (GrabaCargaNombrePanel(direccion, nombre, flujo) != 0) return 1;
        if (!graba) {
            SubInterfaz* actual = BuscaSubInterfazPorNombre(nombre);
            if (IgualSinCaso(nombre, "MULTIPLE") && multiple != nullptr)
                actual = multiple;
            else if (chusma != nullptr && IgualSinCaso(nombre, chusma->GetNombre()))
                actual = chusma;
            if (actual == nullptr) {
                Informa("Interface: the saved current panel %s does not exist\n", nombre);
                return 1;
            }
            PonSubInterfazActual(actual);
            actual->PonIconos();
        }
    }
    if (!graba) {
        estadoCara = EstadoCara{};
        estadoCaraAnterior = EstadoCara{};
        if (RegistraElemento(0, DUENO_PRINCIPAL, Elemento("CARASELECCIONADA")) != 0) return 1;
    }
    // The order queues.
    cuenta = static_cast<uint32_t>(colasOrdenes.size());
    if (GrabaCargaValor(direccion, &cuenta, flujo) != 0) return 1;
    if (graba) {
        for (const auto& c : colasOrdenes)
            if (c->Serializa(GRABA, flujo) != 0) return 1;
    } else {
        if (cuenta > SubInterfaz::MAX_INDICE || cuenta * BYTES_MINIMOS_PANEL > flujo->GetRestantes()) return 1;
        for (uint32_t i = 0; i < cuenta; ++i) {
            auto cola = std::make_unique<ColaOrdenesPersonaje>();
            if (cola->Serializa(CARGA, flujo) != 0) return 1;
            if (SubInterfaz* panel = BuscaSubInterfazPorIdentidad(cola->GetIdentidad())) panel->SetCola(cola.get());
            colasOrdenes.push_back(std::move(cola));
        }
        if (!modoConsola && CreaInterrogacion() != 0) return 1;
        if (RegistraCuentasAtras() != 0) return 1;
        layout->FinalizaCarga();
        if (subInterfazActual != nullptr) {
            layout->SetTerminalActivo(subInterfazActual->GetIndice(), true);
            tipoSeleccion = subInterfazActual == multiple ? SELECCION_MULTIPLE
                            : subInterfazActual == chusma ? SELECCION_CHUSMA
                                                          : SELECCION_MOCHILA;
        } else {
            tipoSeleccion = SELECCION_NINGUNA;
        }
        CambiaVisibilidad();
        CambiaVisibilidad();
        if (modoConsola && CreaControlConsola() != 0) return 1;
        respuestasVoz = std::make_unique<RespuestasVoz>();
        respuestasVoz->Carga();
        ConstruyeTablaExpresiones(entorno->GetSecuencias());
        if (accionModalActiva) {
            const int32_t accion = GetAccionCuentaAtras(elementoModal);
            accionModal = accion != 0 ? GetAccionCursor(accion) : nullptr;
        }
    }
    return GrabaCargaCamino(direccion, flujo);
}

int32_t SupraInterfaz::GrabaCargaPanelesSeleccion(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const bool graba = direccion == GRABA;
    // A presence word for each panel, then its own save; a restored panel registers its element
    // in its terminal.
    int32_t hay = panelMultiple ? 1 : 0;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (hay != 0) {
        if (!graba) {
            panelMultiple = std::make_unique<SubInterfazMultiple>(this);
            panelMultiple->SetLayout(layout.get());
        }
        if (panelMultiple->Serializa(direccion, flujo) != 0) return 1;
        if (!graba && !modoConsola &&
            RegistraElemento(panelMultiple->GetIndice(), DUENO_MULTIPLE, Elemento("MOCHILA")) != 0)
            return 1;
    }
    hay = panelChusma ? 1 : 0;
    if (GrabaCargaValor(direccion, &hay, flujo) != 0) return 1;
    if (hay != 0) {
        if (!graba) {
            panelChusma = std::make_unique<SubInterfazChusma>();
            panelChusma->SetLayout(layout.get());
        }
        if (panelChusma->Serializa(direccion, flujo) != 0) return 1;
        if (!graba && !modoConsola &&
            RegistraElemento(panelChusma->GetIndice(), DUENO_CHUSMA, Elemento("MOCHILA_CHUSMA")) != 0)
            return 1;
    }
    if (!graba) PonPanelesSeleccion(panelMultiple.get(), panelChusma.get());
    return 0;
}

int32_t SupraInterfaz::GrabaCargaContenido(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const bool graba = direccion == GRABA;
    // 2.
    int32_t f = 0;
    for (int32_t* v : {&modoConsola, &modo, &modoAnterior, &tipoSeleccion}) f |= GrabaCargaValor(direccion, v, flujo);
    uint8_t relleno = 0;
    for (uint8_t* v : {&interfazVisible, &grupoCarasVisible, &grupoMochilaVisible, &grupoActivadoresVisible,
                       &grupoGlobalVisible, &grupoAdicionalesVisible, &relleno})
        f |= GrabaCargaValor(direccion, v, flujo);
    for (int32_t& c : cursores) f |= GrabaCargaValor(direccion, &c, flujo);
    for (uint8_t* v : {&bloqueada, &sinUso[0], &sinUso[1], &teclaCamara, &mantenBloqueo, &camaraPorBoton, &ojoPorBoton,
                       &apagarChivato})
        f |= GrabaCargaValor(direccion, v, flujo);
    if (f != 0) return 1;
    if (!graba) {
        if (modo < MODO_NORMAL || modo > MODO_INTERROGACION || modoAnterior < MODO_NORMAL ||
            modoAnterior > MODO_INTERROGACION || tipoSeleccion < SELECCION_NINGUNA ||
            tipoSeleccion > SELECCION_MULTIPLE)
            return 1;
        modoConsola = modoConsola != 0 ? 1 : 0;
    }
    // 3. The random generator.
    int32_t hayAleatorio = aleatorio ? 1 : 0;
    if (GrabaCargaValor(direccion, &hayAleatorio, flujo) != 0) return 1;
    if (hayAleatorio != 0) {
        if (!graba) aleatorio = std::make_unique<GeneradorAleatorio>();
        uint8_t activo = aleatorio->IsSembrado() ? 1 : 0;
        if (GrabaCargaValor(direccion, &activo, flujo) != 0) return 1;
        if (activo != 0) {
            uint32_t estado = aleatorio->GetEstado();
            int32_t maximo = aleatorio->GetMaximo();
            if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &maximo, flujo) != 0)
                return 1;
            if (!graba) {
                if (maximo != GeneradorAleatorio::MAXIMO) return 1;
                aleatorio->Restaura(estado);
            }
        }
    }
    // 4. The countdown elements.
    if (GrabaCargaCuentasAtras(direccion, flujo) != 0) return 1;
    // 5.
    if (GrabaCargaValor(direccion, &respuestasPendientes, flujo) != 0 ||
        GrabaCargaValor(direccion, &accionModalActiva, flujo) != 0 ||
        GrabaCargaValor(direccion, &elementoModal, flujo) != 0 || GrabaCargaValor(direccion, &ticksSenal, flujo) != 0)
        return 1;
    // 6.
    if (GrabaCargaPaneles(direccion, flujo) != 0) return 1;
    // 7 to 10.
    if (GrabaCargaBicho(direccion, &bichoResaltado, flujo) != 0 ||
        GrabaCargaBicho(direccion, &bichoActual, flujo) != 0 || GrabaCargaBicho(direccion, &bichoSeguido, flujo) != 0)
        return 1;
    if (GrabaCargaValor(direccion, &esperaCara, flujo) != 0 || GrabaCargaValor(direccion, &palabraSinUso, flujo) != 0 ||
        GrabaCargaValor(direccion, &indiceChusma, flujo) != 0)
        return 1;
    if (GrabaCargaGrupos(direccion, flujo) != 0) return 1;
    return GrabaCargaBicho(direccion, &inventarioExaminado, flujo) != 0 ||
                   GrabaCargaBicho(direccion, &inventarioPareja, flujo) != 0 ||
                   GrabaCargaBicho(direccion, &vehiculoSeguido, flujo) != 0
               ? 1
               : 0;
}

int32_t SupraInterfaz::GrabaCargaGrupos(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // A presence word; with the groups, their made byte, the group last recalled and the groups.
    int32_t presente = grupos ? 1 : 0;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0 || presente < 0 || presente > 1) return 1;
    if (direccion != GRABA) {
        grupos = std::make_unique<GruposSeleccion>();
        grupos->Inicializa();
        if (presente == 0) return 0;
        grupos->Reinicia();
    } else if (presente == 0) {
        return 0;
    }
    uint8_t inicializado = grupos->IsInicializado() ? 1 : 0;
    int32_t ultimo = grupos->GetUltimoGrupo();
    if (GrabaCargaValor(direccion, &inicializado, flujo) != 0 || GrabaCargaValor(direccion, &ultimo, flujo) != 0)
        return 1;
    if (direccion != GRABA) {
        if (inicializado > 1 || ultimo < -1 || ultimo >= GruposSeleccion::NUM_GRUPOS) return 1;
        grupos->SetUltimoGrupo(ultimo);
        grupos->LimpiaFocos();
    }
    if (grupos->GrabaCarga(direccion, flujo) != 0) {
        if (direccion != GRABA) grupos->LiberaListas();
        return 1;
    }
    return 0;
}

int32_t SupraInterfaz::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (flujo == nullptr) return 1;
    if (direccion == GRABA) {
        uint8_t hay = cargada;
        if (GrabaCargaValor(GRABA, &hay, flujo) != 0) return 1;
        if (!hay) return 0;
        if (GrabaCargaMarca(GRABA, flujo, false) != 0) return 1;
        if (GrabaCargaContenido(GRABA, flujo) != 0) return 1;
        return GrabaCargaMarca(GRABA, flujo, false);
    }
    Libera();
    Reinicia();
    uint8_t hay = 0;
    if (GrabaCargaValor(CARGA, &hay, flujo) != 0 || hay > 1) return 1;
    if (!hay) return 0;
    // The closing tag is read back without being checked.
    int32_t error = GrabaCargaMarca(CARGA, flujo, true);
    if (!error) error = GrabaCargaContenido(CARGA, flujo);
    if (GrabaCargaMarca(CARGA, flujo, false) != 0) error = 1;
    if (error) {
        Libera();
        return 1;
    }
    cargada = 1;
    return 0;
}
