// A tutorial mission's order list: it runs beside a briefing timeline and waits for time, mission
// events, a creature on a floor polygon, near a point or dead, or the end of a sound; it steers the
// active viewer, lays the viewer windows out, puts red marks and texts on the screen, plays
// sounds, fires mission events, sends texts to the current screen and gives or takes the player's
// control. The tutorial screen owns one, ticks it and draws its elements over everything.
//
// Order file ("DATA\BRIEFING\" + name): a root with "ORDENES", a flat list of tokens, and
// "BRIEFING", the timeline that plays with it. Every "$" token starts an order (tokens before the
// first are ignored): its keyword, then its arguments. A position is a list of x, y, z and a
// scenario name, resolved at loading to the floor polygon under the point; creature names are
// looked up at loading too (an unknown one gives no creature, whose waits never end).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Bicho;
class EntornoOrdenes;
class GEFuente;
class GELienzo;
class NodoDatos;
class PoligonoMapa;

// What an order created on the screen: a mark, a text or a sound, found again by its name.
class ElementoOrden {
public:
    enum Tipo : int32_t { MARCA = 0, TEXTO = 1, SONIDO = 2 };
    static constexpr size_t MAX_NOMBRE = 31;

    explicit ElementoOrden(const char* nombre);
    virtual ~ElementoOrden() = default;
    ElementoOrden(const ElementoOrden&) = delete;
    ElementoOrden& operator=(const ElementoOrden&) = delete;

    virtual void Actualiza() {}
    virtual void Pinta(GELienzo& lienzo) = 0;
    virtual int32_t GetTipo() const = 0;
    // Marks and texts never finish.
    virtual bool IsTerminado() { return false; }

    const char* GetNombre() const { return nombre; }
    bool IsConfigurado() const { return configurado != 0; }

private:
    uint8_t configurado = 1;
    char nombre[MAX_NOMBRE + 1] = {};
};

// A red cross on a creature or on a point, drawn when the active viewer shows its scenario.
class MarcaGrafica : public ElementoOrden {
public:
    static constexpr uint32_t COLOR = 0xF800;
    static constexpr int32_t BRAZO = 16;

    MarcaGrafica(const char* nombre, EntornoOrdenes& entorno, Bicho* bicho, const float punto[3], int32_t escenario);
    void Pinta(GELienzo& lienzo) override;
    int32_t GetTipo() const override { return MARCA; }
    // The scenario and the point the cross stands on now; false when it stands nowhere.
    bool GetSitio(int32_t& escenarioSalida, float puntoSalida[3]) const;

private:
    EntornoOrdenes& entorno;
    Bicho* bicho;
    float punto[3];
    int32_t escenario;
};

class TextoOrden : public ElementoOrden {
public:
    static constexpr uint32_t COLOR = 0xF800;
    static constexpr int32_t POSICION[2] = {40, 40};

    // Drawn in the font (nothing without one).
    TextoOrden(const char* nombre, const char* texto, GEFuente* fuente);
    void Pinta(GELienzo& lienzo) override;
    int32_t GetTipo() const override { return TEXTO; }
    const char* GetTexto() const { return texto.c_str(); }

private:
    std::string texto;
    GEFuente* fuente;
};

// A sound finishes once it plays no more; deleting one that still plays stops it.
class SonidoOrden : public ElementoOrden {
public:
    SonidoOrden(const char* nombre, EntornoOrdenes& entorno, uint32_t manejador, bool bucle);
    ~SonidoOrden() override;
    void Pinta(GELienzo& lienzo) override { (void)lienzo; }
    int32_t GetTipo() const override { return SONIDO; }
    bool IsTerminado() override;

private:
    EntornoOrdenes& entorno;
    uint32_t manejador;
    bool bucle;
};

class OrdenesBriefing {
public:
    static constexpr const char* kCarpeta = "DATA\\BRIEFING\\";
    // The longest path of an order file; a longer one is refused, not cut into another name.
    static constexpr size_t MAX_RUTA = 259;
    // Tokens and names are read as texts of up to this many characters.
    static constexpr size_t MAX_TOKEN = 32;
    // ESPERAR_BICHO_CERCA_POS ends below this squared distance.
    static constexpr float DISTANCIA_CERCA2 = 2500.0f;

    // The keywords, in this order (the order's type is the keyword's position).
    enum TipoOrden : int32_t {
        ESPERAR_TIEMPO,
        ESPERAR_EVENTO,
        ESPERAR_BICHO_EN_SECTOR,
        ESPERAR_BICHO_CERCA_POS,
        ESPERAR_BICHO_MUERTO,
        ESPERAR_FIN_WAV,
        LANZAR_EVENTO,
        GLOG,
        SELECCIONAR_VISOR,
        ENGANCHA_VISOR_EN_BICHO,
        VISOR_VE_A_POS,
        VISOR_PON_EN_POS,
        DESENGANCHA_VISOR,
        SET_FORMATO_VISORES,
        SET_ZOOM_VISOR,
        SET_NEXT_CAMARA_VISOR,
        SET_PREV_CAMARA_VISOR,
        SET_FLAG_INTENDENCIA,
        NOTIFICA_BRIEFING,
        SI_CONTROLA,
        NO_CONTROLA,
        PON_MARCA_GRAFICA,
        QUITA_MARCA_GRAFICA,
        PON_TEXTO,
        QUITA_TEXTO,
        LANZAR_WAV,
        LANZAR_WAV_LOOP,
        FINALIZAR_WAV,
        NUM_TIPOS_ORDEN
    };

    // One order as read: its type and the arguments its type takes.
    struct Orden {
        int32_t tipo = ESPERAR_TIEMPO;
        int32_t entero = 0;
        float numero = 0.0f;
        uint32_t identificador = 0;
        // The element name, or the text of GLOG, SET_FLAG_INTENDENCIA and NOTIFICA_BRIEFING.
        char nombre[MAX_TOKEN + 1] = {};
        // The sound file of LANZAR_WAV and LANZAR_WAV_LOOP.
        char fichero[MAX_TOKEN + 1] = {};
        Bicho* bicho = nullptr;
        // A position was given (else the creature, which may be null).
        bool conPosicion = false;
        float punto[3] = {0.0f, 0.0f, 0.0f};
        int32_t escenario = -1;
        PoligonoMapa* poligono = nullptr;
    };

    // `entorno` is what the orders reach of the game (kept, not owned); null gives the empty one.
    explicit OrdenesBriefing(EntornoOrdenes* entorno = nullptr);
    ~OrdenesBriefing();
    OrdenesBriefing(const OrdenesBriefing&) = delete;
    OrdenesBriefing& operator=(const OrdenesBriefing&) = delete;

    // Unloads, then reads "DATA\BRIEFING\" + `nombre`: 0, or non-zero with nothing kept.
    int32_t Carga(const char* nombre);
    // Reads an order list from an already loaded root (the file name is for messages only).
    int32_t CargaRaiz(const NodoDatos* raiz, const char* nombre);
    // One tick.
    void Actualiza();
    void Pinta(GELienzo& lienzo);
    void RecibeEvento(uint32_t codigo);
    // Finished, every element deleted (the tutorial screen calls it when it is left).
    void Termina();
    // Every order and every element deleted.
    void Vacia();

    bool IsCargado() const { return cargado != 0; }
    bool IsEnMarcha() const { return enMarcha != 0; }
    bool IsTerminado() const { return terminado != 0; }
    bool IsEsperando() const { return esperando != 0; }
    bool IsControlJugador() const { return controlJugador != 0; }
    const char* GetBriefing() const { return briefing; }
    int32_t GetNumOrdenes() const { return int32_t(ordenes.size()); }
    int32_t GetOrdenActual() const { return actual; }
    const Orden* GetOrden(int32_t i) const { return i >= 0 && i < GetNumOrdenes() ? &ordenes[size_t(i)] : nullptr; }
    int32_t GetNumElementos() const { return int32_t(elementos.size()); }
    ElementoOrden* GetElemento(int32_t i) const
    {
        return i >= 0 && i < GetNumElementos() ? elementos[size_t(i)].get() : nullptr;
    }
    // The first element of that name (letter case ignored); null when none.
    ElementoOrden* BuscaElemento(const char* nombre) const;

    // The keyword's type, letter case ignored; -1 for an unknown keyword.
    static int32_t BuscaPalabra(const char* palabra);
    // The number of arguments the type needs at least.
    static int32_t GetArgumentosMinimos(int32_t tipo);

private:
    bool LeeOrden(const NodoDatos* ordenesNodo, int32_t inicio, int32_t numTokens, const char* fichero);
    bool LeePosicion(const NodoDatos* token, Orden& orden, const char* fichero);
    void EjecutaOrden(Orden& orden);
    bool CompruebaEspera(Orden& orden);
    void BorraElemento(const char* nombre);
    void BorraElementos();

    EntornoOrdenes* entorno;
    uint8_t cargado = 0;
    uint8_t enMarcha = 0;
    uint8_t terminado = 0;
    uint8_t esperando = 0;
    uint8_t controlJugador = 0;
    int32_t cuentaEspera = 0;
    int32_t actual = 0;
    char briefing[MAX_TOKEN + 1] = {};
    std::vector<Orden> ordenes;
    // In creation order.
    std::vector<std::unique_ptr<ElementoOrden>> elementos;
};
