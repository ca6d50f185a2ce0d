// The game-wide tuning values of "DATA\PARGLOBAL.DAT": network buffering, a few behaviour
// switches, weapon timings, the viewer's edge scrolling, the radius of each kind of logical
// sound, and a free list of named values that any module looks up once by name (`BuscaDato`)
// and then reads by index (`GetDato`). Read once at start-up, kept until shutdown; every value
// the file lacks is 0 or false.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class NodoDatos;

class ParGlobal {
public:
    static constexpr const char* kRuta = "DATA\\PARGLOBAL.DAT";

    // Kinds of named value.
    enum TipoDato : int32_t { DATO_NINGUNO = -1, DATO_INT = 0, DATO_FLOAT = 1, DATO_STR = 2, DATO_BOOL = 3 };

    // The radius of one kind of noise event, given to the world's noise manager when a world
    // loads; the code's first character is in the most significant byte.
    struct RadioSonido {
        uint32_t codigo = 0;
        int32_t radio = 0;
    };

    struct Dato {
        bool tieneNombre = false;  // a malformed entry has no name and is never found
        std::string nombre;
        TipoDato tipo = DATO_NINGUNO;
        int32_t entero = 0;  // DATO_INT, and 0/1 for DATO_BOOL
        float real = 0.0f;  // DATO_FLOAT
        std::string texto;  // DATO_STR
    };

    ParGlobal() = default;
    ~ParGlobal() { Libera(); }
    ParGlobal(const ParGlobal&) = delete;
    ParGlobal& operator=(const ParGlobal&) = delete;

    // Resets every value, reads the file; loaded when the read answered 0 (it always does).
    int Inicializa();
    // The same, when the values must be read afresh (a mission started again from its menu).
    int Recarga() { return Inicializa(); }
    // Reads the file; 0, also when it cannot be loaded (the values then stay 0).
    int Lee();
    // The values of a loaded tree.
    void LeeDe(const NodoDatos& raiz);
    // Empties both tables.
    void Libera();
    bool IsCargado() const { return cargado; }

    // Index of the first named value with that name (without regard to case), -1 when none.
    int32_t BuscaDato(const char* nombre) const;
    // The entry at an index from `BuscaDato`; null for -1 or any index outside the table.
    const Dato* GetDato(int32_t indice) const;
    // The value at an index; the caller's default for -1, an index outside the table, an entry
    // without a type, or a text asked as a number (and a number asked as a text). Numbers of
    // another numeric kind are converted.
    int32_t GetDatoInt(int32_t indice, int32_t porDefecto = 0) const;
    float GetDatoFloat(int32_t indice, float porDefecto = 0.0f) const;
    bool GetDatoBool(int32_t indice, bool porDefecto = false) const;
    const char* GetDatoStr(int32_t indice, const char* porDefecto = nullptr) const;
    int32_t GetNumDatos() const { return int32_t(datos.size()); }

    int32_t GetNumRadios() const { return int32_t(radios.size()); }
    const RadioSonido& GetRadio(int32_t i) const { return radios[size_t(i)]; }

    // The fixed values, read directly by their users.
    int32_t ticksColchonRedLocal = 0;  // "RED"
    int32_t ticksColchonRedRemota = 0;
    bool esquivarPeatones = false;  // "MOTOR_PEATON"
    bool teatrillo = false;  // "COMPOR"
    bool alemanesEscanean = false;
    bool armaVirtual = false;
    bool uniformeVirtual = false;
    bool aCubierto = false;
    int32_t timerLanzarRollingDemo = 0;  // "GESTOR_APLICACION"
    int32_t interfazConsolas = 0;  // 0 or 1
    int32_t pistolaTicksRecargando = 0;  // "TICKS_ARMAMENTO"
    int32_t rifleTicksRecargando = 0;
    int32_t pistolaTicksApuntarCorto = 0;
    int32_t pistolaTicksApuntarMedio = 0;
    int32_t pistolaTicksApuntarLargo = 0;
    int32_t rifleTicksApuntarCorto = 0;
    int32_t rifleTicksApuntarMedio = 0;
    int32_t rifleTicksApuntarLargo = 0;
    bool scrollEnMargenes = false;  // "VISORES"

private:
    void PonCeros();
    void LeeRadios(const NodoDatos& sonidos);
    void LeeDatos(const NodoDatos& lista);

    std::vector<RadioSonido> radios;  // "SONIDOS_LOGICOS" / "INFO_RADIO"
    std::vector<Dato> datos;  // "DATOS_POR_NOMBRE"
    bool cargado = false;
};

// The one table of global parameters, created by start-up.
extern ParGlobal* g_ParGlobal;
