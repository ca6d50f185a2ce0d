// The pad control of the console-style interface: a small mode machine that turns the pad's
// buttons and stick into orders for the selected character, camera moves, squad selection, two
// menus of icons (what the character can do with the things around it, and with the items of its
// backpack), aiming an armed item at a target or a point (`SelectorObjetivo`) and the choice of a
// partner for the item exchange of the inventory screen.
//
// Modes: 0 none selected, 1 drive, 2 camera, 3 squad list, 4 context actions, 5 item actions,
// 6 item target, 7 exchange partner. Buttons: 0 to 3 the face buttons, 4 up, 5 down, 6 left,
// 7 right, 8 start, 9 and 10 two further buttons. The stick's axes run -127..128, y downwards.
//
// Orders leave through the current panel; targets travel as typed references (never addresses
// copied as words). The mode is not saved: after a load the control starts in mode 0.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Mundo/CarasRegistrosMundo.h"
#include "Juego/Ordenes/Orden.h"

class Bicho;
class Dummy;
class LayoutInterfaz;
struct ParametrosPersonaje;
class ControlConsola;

// The pad as the input device hands it: eleven buttons (1 while held) and the stick.
struct EstadoPad {
    static constexpr int32_t NUM_BOTONES = 11;
    std::array<uint8_t, NUM_BOTONES> botones{};
    int32_t x = 0, y = 0;
    bool Pulsado(int32_t boton) const
    {
        return boton >= 0 && boton < NUM_BOTONES && botones[static_cast<size_t>(boton)] != 0;
    }
};
// Axis values outside the pad's range are brought into it.
int32_t LimitaEjePad(int32_t valor);

// Pad messages: a button pressed or released (the button in the message's first value).
constexpr int32_t MENSAJE_PAD_PULSADO = 1025, MENSAJE_PAD_SOLTADO = 1026;

// Binary turn angles: 2^32 a full turn.
uint32_t GradosAAngulo(float grados);
// The stick's deflection and its direction (degrees 0 <= a < 360, and as a turn angle).
float DesviacionPad(int32_t x, int32_t y);
float DireccionPadGrados(int32_t x, int32_t y);
uint32_t DireccionPadAngulo(int32_t x, int32_t y);

// ---- Context actions ----
using PruebaAccionContextual = int32_t;  // the row's test, answered by the surroundings
struct FilaAccionContextual {
    int32_t cursor;
    uint32_t mascara1, mascara3, mascara2;  // on the first, third and second kind words
    int32_t orden;
    bool conPrueba;
};
constexpr int32_t NUM_ACCIONES_CONTEXTUALES = 30;
const FilaAccionContextual& GetFilaAccionContextual(int32_t fila);
// Whether the row applies to a thing of those kind words (rows without masks apply to all).
bool BuscaFilaAccionContextual(int32_t fila, uint32_t palabra1, uint32_t palabra2, uint32_t palabra3);

struct AccionContextual {
    int32_t fila = -1;
    FilaAccionContextual datos{};
    Bicho* objetivo = nullptr;
    bool conArea = false;
    ContactoArea area;  // its `objeto` is the fence reached (a Bicho)
    bool conFachada = false;
    ContactoArea fachada;  // its `objeto` is the facade description
    // The thing the candidate is about for de-duplication: the target, or the area's Bicho.
    Bicho* GetBichoReferido() const;
};

// ---- Item actions ----
// The item keys the pad's menus and aiming take are those the backpack panel's item entries carry
// (its button table, TablasBotones.cpp): an entry's key is looked up in the item and target
// tables, so both must use the panel's numbers. The item tables of the console were first drawn
// up with other numbers for many items (the grenade 40 for the panel's 38, the knife 4 for 2, the
// submachine gun 2 for 81), under which the menu found no row for the items actually carried; the
// panel is where an item's key is defined, so its numbers hold, and each row of the console's
// tables is matched to its item by the order it sends and the equipment bit it asks for.
struct ClavesItem {
    static constexpr int32_t PISTOLA = 1, CUCHILLO = 2, SENUELO_ENCENDIDO = 10, SENUELO_APAGADO = 11;
    static constexpr int32_t ZODIAK = 12, RIFLE = 14, PINTALABIOS = 28, ESPIA_MIRAR = 29;
    static constexpr int32_t SUMERGIR = 31, EMERGER = 32, GRANADA = 38, BAZOOKA = 46, SILBATO = 48;
    static constexpr int32_t BOMBA_ACTIVABLE = 49, BOMBA_TIEMPO = 50, MINA = 51, MINA_CONTRA_CARRO = 52;
    static constexpr int32_t PONER_TRAJE_BUZO = 56, QUITAR_TRAJE_BUZO = 57, GOLPEAR = 59, PEGARSE_A_BICHO = 69;
    static constexpr int32_t ARPON = 72, LANZAR_TABACO = 73, PONER_TRAJE_NIEVE = 77, QUITAR_TRAJE_NIEVE = 78;
    static constexpr int32_t METRALLETA = 81, RIFLE_CORTO = 83, BOMBA_GAS = 108;
};

struct AccionInventario {
    int32_t clave;
    int32_t orden;
    int32_t tipoParametro;  // 0 none, 1 a carried item of `tipoObjeto`, 2 the character's position
    int32_t tipoObjeto;
    int32_t bitHabilidad;
    bool apuntada;
    int32_t prueba;  // 0 none, else the test of the row (see the table)
};
constexpr int32_t NUM_ACCIONES_INVENTARIO = 24;
const AccionInventario& GetAccionInventarioFila(int32_t fila);
// The first row of the key allowed to the character (ability bit 0 or held); null for none.
const AccionInventario* BuscaAccionInventario(const ParametrosPersonaje* datos, int32_t clave);
// The order of the first row of the key; 0 for none.
int32_t GetOrdenAccionInventario(int32_t clave);
// Whether a row's own test passes for the character data.
bool PasaPruebaInventario(const AccionInventario& fila, const ParametrosPersonaje& datos);

// ---- Targets ----
struct FilaOrdenObjetivo {
    int32_t clave, mascara, ordenBicho, ordenDummy, ordenPosicion;
};
constexpr int32_t NUM_ORDENES_OBJETIVO = 14;
const FilaOrdenObjetivo& GetFilaOrdenObjetivo(int32_t fila);
int32_t GetMascaraObjetivo(int32_t clave);
int32_t GetOrdenSobreBicho(int32_t clave);
int32_t GetOrdenSobreDummy(int32_t clave);
int32_t GetOrdenSobrePosicion(int32_t clave);

struct EntradaObjetivo {
    Bicho* bicho = nullptr;
    Dummy* dummy = nullptr;
    uint32_t rumbo = 0;  // the character's heading minus the direction to the target
    float distanciaCuad = 0.0f;  // to the character, in 3D
    bool operator==(const EntradaObjetivo& o) const { return bicho == o.bicho && dummy == o.dummy; }
};
// Heading minus the direction from (x0, y0) to (x1, y1), as wrapping turn angles.
uint32_t RumboObjetivo(uint32_t rumbo, float x0, float y0, float x1, float y1);
// Neighbour swaps until none: ascending bearing as unsigned numbers.
void OrdenaPorRumbo(std::vector<EntradaObjetivo>& lista);

// A viewer's screen mapping: origin, scale and inverse scale.
struct EscalaPantalla {
    float origenX = 0.0f, origenY = 0.0f, escala = 1.0f, inversa = 1.0f;
};
void ProyectaEnVisor(const EscalaPantalla& e, float x, float y, int32_t pixel[2]);
void DesproyectaDeVisor(const EscalaPantalla& e, const int32_t pixel[2], float punto[2]);

// What the control needs of the mission around it. Every answer has an empty default: no
// character, no viewer, nothing found, no order leaves.
class EntornoConsola {
public:
    virtual ~EntornoConsola() = default;
    // ---- The selection and its orders ----
    virtual Bicho* GetBicho() { return nullptr; }
    virtual void EnviaOrden(Orden& orden) { (void)orden; }
    virtual const ListaItemsInterfaz* GetListaItems() { return nullptr; }
    virtual LayoutInterfaz* GetLayout() { return nullptr; }
    // The squad panels' identities in panel order, and a panel's character by identity.
    virtual std::vector<int32_t> GetIdentidadesPaneles() { return {}; }
    virtual Bicho* GetBichoIdentidad(int32_t identidad)
    {
        (void)identidad;
        return nullptr;
    }
    virtual int32_t GetIdentidadActual() { return 0; }
    // Makes the panel of the identity current; centres the main view on a character.
    virtual void SeleccionaIdentidad(int32_t identidad) { (void)identidad; }
    virtual void CentraEnBicho(Bicho* bicho) { (void)bicho; }
    // The face element of an identity (the character key table); 0 for none.
    virtual int32_t GetCaraIdentidad(int32_t identidad)
    {
        (void)identidad;
        return 0;
    }
    // The inventory screen for the character; the exchange with a partner.
    virtual void AbreInventario(Bicho* bicho) { (void)bicho; }
    virtual void AbreIntercambio(Bicho* bicho, Bicho* pareja) { (void)bicho, (void)pareja; }

    // ---- The character ----
    virtual uint32_t GetPalabraTipo(Bicho* bicho, int32_t palabra)
    {
        (void)bicho, (void)palabra;
        return 0;
    }
    virtual bool GetPosicion(Bicho* bicho, PosMundo& pos, uint32_t& angulo)
    {
        (void)bicho, (void)pos, (void)angulo;
        return false;
    }
    virtual bool IsEnVehiculo(Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    virtual bool AdmiteControlPad(Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    // On a pole rather than a ladder while climbing.
    virtual bool IsEnPoste(Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    virtual Bicho* BuscaObjetoPortado(Bicho* bicho, int32_t tipo)
    {
        (void)bicho, (void)tipo;
        return nullptr;
    }
    // The squared distance between two Bichos as the world compares them.
    virtual float DistanciaCuad(Bicho* a, Bicho* b)
    {
        (void)a, (void)b;
        return 0.0f;
    }
    virtual bool IsAlAlcanceYVisible(Bicho* bicho, Bicho* otro, float distanciaCuad)
    {
        (void)bicho, (void)otro, (void)distanciaCuad;
        return false;
    }

    // ---- What lies around ----
    virtual void RecogeBichosCercanos(Bicho* bicho, float radio, uint32_t mascara2, uint32_t mascara3,
                                      std::vector<Bicho*>& fuera)
    {
        (void)bicho, (void)radio, (void)mascara2, (void)mascara3, (void)fuera;
    }
    // The two ends of the cable the character hangs from (null when absent).
    virtual void GetExtremosCable(Bicho* bicho, Bicho*& a, Bicho*& b)
    {
        (void)bicho;
        a = b = nullptr;
    }
    virtual bool IsPuertaAbierta(Bicho* puerta)
    {
        (void)puerta;
        return false;
    }
    virtual void RecogeAreas(Bicho* bicho, float radio, std::vector<ContactoArea>& fuera)
    {
        (void)bicho, (void)radio, (void)fuera;
    }
    virtual void RecogeFachadas(Bicho* bicho, float radio, std::vector<ContactoArea>& fuera)
    {
        (void)bicho, (void)radio, (void)fuera;
    }
    // The test of a context row for the character on a target Bicho or a facade.
    virtual bool PruebaAccionContextual(int32_t fila, Bicho* bicho, Bicho* objetivo, const ContactoArea* fachada)
    {
        (void)fila, (void)bicho, (void)objetivo, (void)fachada;
        return false;
    }

    // ---- The active viewer ----
    virtual bool HayVisor() { return false; }
    virtual uint32_t GetAnguloGiroVisor() { return 0; }
    virtual void SigueBicho(Bicho* bicho) { (void)bicho; }
    virtual void DetieneVisor() {}
    // Scrolls by that many units: 0 up, 1 down, 2 left, 3 right.
    virtual void DesplazaVisor(int32_t direccion, float unidades) { (void)direccion, (void)unidades; }
    virtual bool IsEscenarioGirable() { return false; }
    virtual bool IsEscenarioLibre() { return false; }
    virtual int32_t GetTipoEscenarioVisor() { return 0; }
    virtual bool PuedeZoom() { return false; }
    virtual void ZoomMovimiento(bool aumenta) { (void)aumenta; }
    virtual void ZoomFactor(bool aumenta, float factor) { (void)aumenta, (void)factor; }
    virtual void GiraVisor(uint32_t angulo) { (void)angulo; }
    virtual void CambiaVista(bool siguiente) { (void)siguiente; }
    virtual void CambiaEscenario(bool siguiente) { (void)siguiente; }
    // A world point to the viewer's pixels (false without a viewer); the world position under a
    // pixel (false when none is valid there).
    virtual bool ProyectaPunto(float x, float y, float z, int32_t pixel[2])
    {
        (void)x, (void)y, (void)z, (void)pixel;
        return false;
    }
    virtual bool PosicionBajoPixel(const int32_t pixel[2], PosMundo& pos)
    {
        (void)pixel, (void)pos;
        return false;
    }
    virtual bool GetRectVisor(int32_t rect[4])
    {
        (void)rect;
        return false;
    }
    // The anchor of the context list over the character (its top raised by 55, in pixels).
    virtual bool GetAnclaBicho(Bicho* bicho, int32_t pixel[2])
    {
        (void)bicho, (void)pixel;
        return false;
    }

    // ---- Targets ----
    // The valid targets in front of the character for the key (Bichos and dummies with their 3D
    // squared distance and world position; the caller sets the bearing).
    struct Candidato {
        EntradaObjetivo entrada;
        float x = 0.0f, y = 0.0f;
    };
    virtual void RecogeObjetivos(Bicho* bicho, int32_t clave, std::vector<Candidato>& fuera)
    {
        (void)bicho, (void)clave, (void)fuera;
    }
    // Where a target is marked on screen; false hides the marker.
    virtual bool GetPixelObjetivo(const EntradaObjetivo& objetivo, int32_t pixel[2])
    {
        (void)objetivo, (void)pixel;
        return false;
    }
    // The valid target under a pixel, for the key.
    virtual bool BuscaObjetivoEnPunto(Bicho* bicho, int32_t clave, const int32_t pixel[2], EntradaObjetivo& fuera)
    {
        (void)bicho, (void)clave, (void)pixel, (void)fuera;
        return false;
    }
    // The key's position test for the character on the point.
    virtual bool PruebaPosicion(Bicho* bicho, int32_t clave, const PosMundo& pos)
    {
        (void)bicho, (void)clave, (void)pos;
        return false;
    }
};

// Aiming an armed item: the targets in front of the character one at a time, or a free aim point
// moved with the stick.
class SelectorObjetivo {
public:
    enum : int32_t { ESTADO_OBJETIVO = 0, ESTADO_SIN_OBJETIVO = 1, ESTADO_LIBRE = 2 };
    static constexpr float PASO_APUNTADO = 0.15625f;
    static constexpr float DISTANCIA_INICIAL = 70.0f;
    static constexpr int32_t CURSOR_VALIDO = 164, CURSOR_INVALIDO = 165;

    void Asocia(ControlConsola* dueno);
    // False when targeting ends at once (no target for a key that allows no free aim).
    bool Inicia(int32_t clave, Bicho* bicho);
    void Actualiza(const EstadoPad& pad);
    void ProcesaMensaje(int32_t tipo, int32_t boton);
    void Vacia();

    int32_t GetEstado() const { return estado; }
    const std::vector<EntradaObjetivo>& GetLista() const { return lista; }
    const EntradaObjetivo& GetActual() const { return actual; }
    bool IsConActual() const { return actual.bicho != nullptr || actual.dummy != nullptr; }
    void GetPuntoApuntado(int32_t p[2]) const
    {
        p[0] = punto[0];
        p[1] = punto[1];
    }

private:
    void ConstruyeLista();
    const EntradaObjetivo* ObjetivoMasCercano() const;
    void Siguiente(bool adelante);
    void MantieneObjetivo();
    void MarcaObjetivo();
    void OcultaMarca();
    void UsaObjeto();
    EntornoConsola* Entorno() const;
    LayoutInterfaz* Layout() const;

    uint8_t configurado = 0;
    Bicho* bicho = nullptr;
    int32_t estado = ESTADO_SIN_OBJETIVO;
    int32_t clave = 0;
    std::vector<EntradaObjetivo> lista;
    EntradaObjetivo actual;
    ControlConsola* dueno = nullptr;
    std::array<int32_t, 2> punto{};
};

class ControlConsola {
public:
    enum ModoConsola : int32_t {
        MODO_NINGUNO = 0,
        MODO_CONDUCE = 1,
        MODO_CAMARA = 2,
        MODO_EQUIPO = 3,
        MODO_CONTEXTO = 4,
        MODO_OBJETOS = 5,
        MODO_OBJETIVO = 6,
        MODO_INTERCAMBIO = 7
    };
    static constexpr int32_t MAX_MOSTRADAS = 20;
    static constexpr int32_t MAX_EQUIPO = 20;
    static constexpr float RADIO_CONTEXTO = 100.0f;
    static constexpr float UMBRAL_LISTA = 100.0f;
    static constexpr float DISTANCIA_CUAD_CABLE = 5000.0f;
    static constexpr float DISTANCIA_CUAD_CERCANOS = 5000.0f;
    static constexpr float PASO_DESPLAZAMIENTO = 16.0f;
    static constexpr float FACTOR_ZOOM = 1.05f;
    // The item list is shown around this point.
    static constexpr int32_t ANCLA_OBJETOS_X = 320, ANCLA_OBJETOS_Y = 1000;

    explicit ControlConsola(EntornoConsola* entorno = nullptr);
    // Resets every field, fills the squad list from the panels, binds the selector and takes the
    // thresholds and the single-object switch. 0.
    int32_t Inicializa(float umbralMoverse, float umbralCorrer, uint8_t unSoloBicho);
    void Libera();
    // Per tick, with the pad as it is now.
    void Actualiza(const EstadoPad& pad);
    // A pad message (pressed or released button) with the pad as it is now.
    void ProcesaMensaje(int32_t tipo, int32_t boton, const EstadoPad& pad);
    // Leaves the current mode and enters the new one; `boton` the button that caused it (-1 none).
    void SetModo(int32_t nuevo, int32_t boton = -1);
    // Back from the inventory screen.
    void Reanuda();

    uint32_t GetGiroMirada() const { return giroMirada; }
    uint32_t GetInclinacionMirada() const { return inclinacionMirada; }
    int32_t GetModo() const { return modo; }
    int32_t GetSubmodoCamara() const { return submodoCamara; }
    int32_t GetSubestadoConduce() const { return subestadoConduce; }
    int32_t GetSubestadoEleccion() const { return subestadoEleccion; }
    int32_t GetClaveArmada() const { return claveArmada; }
    void SetClaveArmada(int32_t clave) { claveArmada = clave; }
    int32_t GetSeleccionEquipo() const { return seleccionEquipo; }
    int32_t GetMarcaIntercambio() const { return marcaIntercambio; }
    int32_t GetNumEquipo() const { return numEquipo; }
    int32_t GetSeleccionCercano() const { return seleccionCercano; }
    int32_t GetNumCercanos() const { return numCercanos; }
    const std::vector<AccionContextual>& GetAccionesContextuales() const { return acciones; }
    int32_t GetSeleccionAccion() const { return seleccionAccion; }
    int32_t GetMostradasAccion() const { return mostradasAccion; }
    const std::vector<AccionInventario>& GetAccionesObjetos() const { return accionesObjetos; }
    int32_t GetSeleccionObjeto() const { return seleccionObjeto; }
    int32_t GetMostradasObjeto() const { return mostradasObjeto; }
    SelectorObjetivo& GetSelector() { return selector; }
    EntornoConsola* GetEntorno() const { return entorno; }
    const EstadoPad& GetPad() const { return pad; }

    // ---- Context and item menus ----
    void BuscaAccionesContextuales();
    void MuestraAccionesContextuales(bool mostrar);
    void CambiaSeleccionAccion(int32_t boton);
    void SeleccionaAccionConStick();
    void EjecutaAccionContextual(int32_t indice);
    void AnadeAccionContextual(const AccionContextual& candidato);
    void BuscaAccionesObjetos();
    void MuestraAccionesObjetos(bool mostrar);
    void CambiaSeleccionObjeto(int32_t boton);
    void SeleccionaObjetoConStick();
    void EjecutaAccionObjeto(int32_t indice);

private:
    Bicho* Personaje() const;
    ParametrosPersonaje* Datos() const;
    LayoutInterfaz* Layout() const;
    void Envia(int32_t tipo, int32_t correr = 0);
    void Envia(Orden& orden);
    void EntraModo(int32_t nuevo, int32_t boton);
    void SaleModo(int32_t viejo);
    void ActualizaConduce();
    void ActualizaCamara();
    void ActualizaListaEquipo();
    void SigueSiHaceFalta(Bicho* bicho);
    void OrdenParada();
    void OrdenAgacharse();
    void OrdenTeletransporte();
    void MuestraEquipo();
    void MuestraCercanos(bool mostrar);
    void AplicaSeleccionEquipo();
    void ReconstruyeCercanos();
    // One step of a stick push through a list (0 none, 1 up, 2 left, 3 down, 4 right).
    int32_t PasoStick();
    static int32_t Navega(int32_t seleccion, int32_t mostradas, int32_t boton);

    EntornoConsola* entorno;
    EntornoConsola vacio;
    EstadoPad pad;
    uint8_t configurado = 0;
    int32_t modo = MODO_NINGUNO;
    int32_t submodoCamara = 0;
    int32_t subestadoConduce = 0;
    int32_t subestadoEleccion = 0;
    uint8_t bloqueoStick = 0;
    float umbralMoverse = 0.0f, umbralCorrer = 0.0f;
    uint32_t giroMirada = 0, inclinacionMirada = 0;
    std::array<int32_t, MAX_EQUIPO> equipo{};
    int32_t numEquipo = 0, seleccionEquipo = -1, ultimaAplicada = -1;
    uint8_t visorSigue = 0;
    std::vector<AccionContextual> acciones;
    int32_t mostradasAccion = 0, seleccionAccion = -1;
    uint8_t unSoloBicho = 0;
    SelectorObjetivo selector;
    int32_t claveArmada = 0;
    std::vector<AccionInventario> accionesObjetos;
    int32_t mostradasObjeto = 0, seleccionObjeto = -1;
    std::array<int32_t, MAX_EQUIPO> cercanos{};
    int32_t marcaIntercambio = -1, seleccionCercano = -1, numCercanos = 0, ultimoAbierto = -1;
};
