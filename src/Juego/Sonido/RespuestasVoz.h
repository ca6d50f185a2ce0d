// The spoken replies of the player's characters. The replies are listed per voice in the data
// file "ESA.MSB" of "DATA\SONIDOS\ESA\" (voice -> event -> mode -> kind -> up to two lists of
// file names) and played one at a time as streamed sounds, rotating through the variants of each
// list so that repeated clicks do not repeat the same sentence. Every name of the file becomes a
// path under "ESA\" of the streamed sounds' folder: a name that would leave it (a "..", a root or
// a drive), or whose path would be longer than 255 characters, is refused with a message. Mission scripts use the numbered phrases, physical sounds played at the
// character's place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Bicho;
class NodoDatos;

struct ListaRespuestas {
    std::vector<std::string> rutas;  // each "ESA\" + a name, at most 255 characters
    int32_t rotacion = 0;
};

struct EntradaRespuestas {
    ListaRespuestas listas[2];
};

struct FraseVoz {
    int32_t clave = 0;
    int32_t cuenta = 0;
    int32_t rotacion = 0;
    uint32_t codigos[5] = {};
};

class RespuestasVoz {
public:
    static constexpr int32_t NUM_VOCES = 17;
    static constexpr int32_t NUM_EVENTOS = 10;
    static constexpr int32_t EVENTO_NINGUNO = 10;
    static constexpr int32_t NUM_MODOS = 2;
    static constexpr int32_t NUM_TIPOS = 2;
    static constexpr int32_t NUM_FRASES = 12;
    static constexpr int32_t CUENTA_HABLA = 100;
    static constexpr size_t LONGITUD_RUTA = 255;
    static constexpr const char* FICHERO = "DATA\\SONIDOS\\ESA\\ESA.MSB";
    static const char* const NOMBRES_VOCES[NUM_VOCES];
    static const char* const NOMBRES_EVENTOS[NUM_EVENTOS];

    RespuestasVoz() { Limpia(); }
    void Limpia();
    // Reads "ESA.MSB" (nothing when it is missing).
    void Carga();
    // The same from a data file's root already loaded.
    void CargaDeRaiz(const NodoDatos* raiz);
    void Libera();
    void LiberaB() { Libera(); }
    // Once per tick.
    void Actualiza();
    // A reply of the character's voice to the event: the mode (precavido), kind (multiple) and
    // alternative-list flags choose the list, with fallbacks to the ordinary mode and the single
    // kind.
    void Reproduce(const Bicho* bicho, int32_t evento, bool precavido, bool multiple, bool alternativa);
    bool PuedeHablar(const Bicho* bicho, int32_t evento, bool grupo) const;
    bool IsHablaReciente() const { return cuenta >= 1 && cuenta <= 49; }
    bool IsHablando() const;
    static int32_t GetIndiceEvento(const char* nombre);
    // Plays the phrase's next code at the character's place; the row's count (0 for a null
    // character or an unknown key).
    int32_t ReproduceFrase(const Bicho* bicho, int32_t clave);
    int32_t GetIndiceFrase(int32_t clave) const;

    const EntradaRespuestas& GetEntrada(int32_t voz, int32_t evento, int32_t modo, int32_t tipo) const
    {
        return tabla[voz][evento][modo][tipo];
    }
    bool TieneRespuestas(int32_t voz) const { return voz >= 0 && voz < NUM_VOCES && tieneRespuestas[voz] != 0; }
    int32_t GetEventoActual() const { return eventoActual; }
    const Bicho* GetBichoActual() const { return bichoActual; }
    uint32_t GetRespuestaActual() const { return respuestaActual; }
    int32_t GetCuenta() const { return cuenta; }
    // The reply timer cleared (the selection was left).
    void QuitaCuenta() { cuenta = 0; }
    const FraseVoz& GetFrase(int32_t fila) const { return frases[fila]; }

private:
    void LeeVoz(const NodoDatos* nodoVoz, int32_t voz);

    EntradaRespuestas tabla[NUM_VOCES][NUM_EVENTOS][NUM_MODOS][NUM_TIPOS];
    uint8_t tieneRespuestas[NUM_VOCES] = {};
    int32_t eventoActual = EVENTO_NINGUNO;
    const Bicho* bichoActual = nullptr;  // compared only, never followed
    uint32_t respuestaActual = 0;
    uint8_t tipoActual = 0;
    int32_t cuenta = 0;
    FraseVoz frases[NUM_FRASES];
};

// Whether the file opens under the developer folder "C:\BRDL2\DATA\SONIDOS\".
bool IsFicheroSonidoDesarrollo(const char* nombre);
