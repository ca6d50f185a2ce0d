// The statistics of a mission ("SCORE"): what happens while it runs (time, hits and damage by
// side, characters down, silent takedowns, gagged enemies, times the player was seen, scenarios
// visited, saved games loaded), the grades 1 to 5 those counts earn against the ranges the
// mission gives for the current difficulty, and their weighted total. The mission logic owns,
// reads, ticks and saves it and passes it hits and deaths; the end of the mission sends the grades
// with a successful end; the score window and the campaign read the time, the loads, the grades
// and whether the result earns points. It also holds the ranks the campaign gives for points.
#pragma once

#include <cstdint>
#include <vector>

class Bicho;
class DescImpacto;
class FlujoGrabaCarga;
class Intendencia;
class MisionIntendencia;
class NodoDatos;

class EstadisticasMision {
public:
    // The concepts of the mission list's scoring mask.
    enum Concepto : uint32_t {
        TIEMPO = 0x01,
        OBJETIVOS_SECUNDARIOS = 0x02,
        BAJAS = 0x04,
        SIN_DISPARAR = 0x08,
        AMORDAZADOS = 0x10,
        DANO = 0x20,
        VECES_VISTO = 0x40,
        ESCENARIOS = 0x80,
    };
    // Categories of a character: allies, allied civilians, Germans, neutrals.
    enum Categoria : int32_t { CAT_ALIADO = 0, CAT_CIVIL = 1, CAT_ALEMAN = 2, CAT_NEUTRAL = 3, NUM_CATEGORIAS = 4 };
    static constexpr int32_t NUM_RANGOS = 11;
    // A grade for a range with equal ends, and the total of a mission whose ranges are faulty.
    static constexpr uint8_t NOTA_SIN_RANGO = 255;
    static constexpr uint8_t MARCA_NO_VISITADO = 'N', MARCA_VISITADO = 'S';

    // `intendencia` gives the player information and the bonus pieces (null: neither); `mision`
    // the campaign's answers (null: the running mission's).
    explicit EstadisticasMision(Intendencia* intendencia = nullptr, MisionIntendencia* mision = nullptr)
        : intendencia(intendencia), misionPropia(mision)
    {}

    // Reads the section (null when absent); always 0.
    int32_t Lee(const NodoDatos* nodo);
    void Libera();

    // ---- Counting ----
    void CuentaTick() { ++ticks; }
    void NotificaImpacto(const Bicho* fuente, const Bicho* victima, const DescImpacto* impacto);
    void NotificaMuerte(const Bicho* bicho);
    void MarcaEscenario(int32_t escenario);
    void CuentaVecesVisto() { ++vecesVisto; }
    void CuentaCarga() { ++cargas; }
    // Silent takedowns stop counting.
    void CierraSigilo() { sigiloAbierto = 0; }
    // Counts the world's gagged Germans now.
    void CuentaAmordazados();

    // ---- Grades: 0 when the concept is not scored or the mission is not in the list ----
    uint8_t GetNotaTiempoEmpleado();
    uint8_t GetNotaObjetivosSecundarios();
    uint8_t GetNotaBajasEnemigas();
    uint8_t GetNotaBajasSinDisparar();
    uint8_t GetNotaAmordazados();
    uint8_t GetNotaDanoRecibido();
    uint8_t GetNotaVecesVisto();
    uint8_t GetNotaEscenariosVisitados();
    // The weighted total; 255 when the ranges are faulty.
    int32_t GetPuntuacionTotal();
    // A value against a range (p0 better when p0 > p1 means fewer is better): 1 to 5, or 255.
    static uint8_t CalculaNota(uint32_t valor, int32_t p0, int32_t p1);

    void GetTiempo(int32_t& horas, int32_t& minutos, int32_t& segundos) const;
    int32_t GetNumCargas() const { return int32_t(cargas); }
    // The developer checks take the count out of the world's checksum and put it back.
    void SetNumCargas(int32_t n) { cargas = uint32_t(n); }
    // Whether the result earns the bonus: a minor mission, or "QZ" with every bonus piece, never
    // done before at this difficulty.
    bool IsPuntuable();

    // ---- Ranks ----
    static int32_t GetRangoDePuntos(int32_t puntos);
    static const char* GetTextoRango(int32_t rango);
    int32_t GetRangoCampana();

    // The record field by field, then the scenario marks. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- Read as they are ----
    uint32_t GetTicks() const { return ticks; }
    uint32_t GetVecesVisto() const { return vecesVisto; }
    uint32_t GetGolpesSigilo() const { return golpesSigilo; }
    uint32_t GetMuertesSigilo() const { return muertesSigilo; }
    int32_t GetAmordazados() const { return amordazados; }
    uint32_t GetMuertes(int32_t c) const { return muertes[c]; }
    uint32_t GetImpactosRecibidos(int32_t c) const { return impactosRecibidos[c]; }
    uint32_t GetImpactosDados(int32_t c) const { return impactosDados[c]; }
    int32_t GetDanoRecibido(int32_t c) const { return danoRecibido[c]; }
    int32_t GetDanoDado(int32_t c) const { return danoDado[c]; }
    bool IsErrorDatos() const { return errorDatos != 0; }
    bool IsYaHecha() const { return yaHecha != 0; }
    int32_t GetNumEscenarios() const { return numEscenarios; }
    const std::vector<uint8_t>& GetMarcas() const { return marcas; }
    const int32_t* GetRangoTiempo() const { return rangoTiempo; }
    const int32_t* GetRangoBajas() const { return rangoBajas; }

private:
    void SigueEscenariosMundo();
    MisionIntendencia* Mision() const;
    // The scoring mask of the running mission; false when it is not in the list.
    bool IsConcepto(uint32_t bit) const;
    uint8_t NotaDeRango(uint32_t bit, uint32_t valor, const int32_t rango[2]);
    void CuentaAmordazadosSiFalta();
    int32_t LeeBloque(const NodoDatos* bloque);

    Intendencia* intendencia;
    MisionIntendencia* misionPropia;

    uint8_t configurado = 0;
    uint8_t sigiloAbierto = 1;
    uint32_t muertesSigilo = 0;
    uint32_t golpesSigilo = 0;
    uint32_t vecesVisto = 0;
    uint32_t ticks = 0;
    uint32_t cargas = 0;
    int32_t amordazados = -1;
    uint32_t muertes[NUM_CATEGORIAS] = {};
    uint32_t impactosRecibidos[NUM_CATEGORIAS] = {};
    uint32_t impactosDados[NUM_CATEGORIAS] = {};
    int32_t danoRecibido[NUM_CATEGORIAS] = {};
    int32_t danoDado[NUM_CATEGORIAS] = {};
    int32_t rangoTiempo[2] = {};
    int32_t rangoDano[2] = {};
    int32_t rangoBajas[2] = {};
    int32_t rangoSigilo[2] = {};
    int32_t rangoAmordazados[2] = {};
    int32_t rangoVisto[2] = {};
    int32_t numEscenarios = 0;
    uint8_t yaHecha = 1;
    uint8_t errorDatos = 0;
    std::vector<uint8_t> marcas;
};
