// How a vehicle or mount takes hits: an impact receiver wears it down and may pass the hits on
// to the people in its cabin. The energy receiver takes from the vehicle's life what exceeds its
// armour; the exact receiver counts hits of given kinds and is destroyed after a configured
// number of them. Both kill the occupants when the vehicle is destroyed.
//
// The cabin belongs to a part of the game built elsewhere; the receivers reach it through
// `ServiciosHabitaculo`. While none is given a vehicle has nobody inside.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Mapa/DescImpacto.h"

class Bicho;
class FlujoGrabaCarga;
class Habitaculo;
class NodoDatos;

class ServiciosHabitaculo {
public:
    virtual ~ServiciosHabitaculo() = default;
    virtual int32_t GetNumPasajeros(Habitaculo*) { return 0; }
    // The occupants in the cabin's walking order (null past the end).
    virtual Bicho* GetOcupante(Habitaculo*, int32_t) { return nullptr; }
    virtual Bicho* GetConductor(Habitaculo*) { return nullptr; }
    virtual Bicho* GetPasajeroAlAzar(Habitaculo*) { return nullptr; }
    virtual void Actualiza(Habitaculo*) {}
    virtual int32_t GetTipo(Habitaculo*) { return 0; }
};
void PonServiciosHabitaculo(ServiciosHabitaculo* servicios);
ServiciosHabitaculo& GetServiciosHabitaculo();

constexpr int32_t RECEPTOR_ENERGIA = 1;
constexpr int32_t RECEPTOR_EXACTO = 2;
constexpr int32_t EVENTO_VEHICULO_DESTRUIDO = 37;

class ReceptorImpactos {
public:
    ReceptorImpactos() = default;
    virtual ~ReceptorImpactos() { configurado = 0; }
    ReceptorImpactos(const ReceptorImpactos&) = delete;
    ReceptorImpactos& operator=(const ReceptorImpactos&) = delete;

    // Releases, then configured with no owner and no kind. 0.
    virtual int32_t Inicializa(const NodoDatos* nodo);
    // Clears configured; its previous value.
    virtual uint8_t Libera();
    virtual int32_t SetDueno(Bicho* bicho);
    virtual void QuitaDueno() { dueno = nullptr; }
    virtual void RecibeImpacto(const ImpactoBicho& impacto) = 0;
    virtual bool IsDestruido() const = 0;
    // configured, the owner by name, the kind; 0, or 1 when the owner cannot be found again.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    void SetTipo(int32_t nuevo) { tipo = nuevo; }
    void Vacia()
    {
        dueno = nullptr;
        tipo = 0;
    }

    uint8_t configurado = 0;
    Bicho* dueno = nullptr;
    int32_t tipo = 0;

protected:
    // Shares a damage impact, or a lethal one, among the occupants.
    void ReparteDano(const ImpactoBicho& impacto, int32_t blindaje, bool heridoEnCabina17);
    void ReparteMortal(const ImpactoBicho& impacto);
    // Every occupant hears of the destruction; the living ones receive a code-10 impact.
    void MataOcupantes(const ImpactoBicho& impacto);
    // "REPARTE_IMPACTO" and another flag among the texts of the node's "FLAGS".
    static bool TieneFlag(const NodoDatos* nodo, const char* flag);
};

class ReceptorImpactosEnergia : public ReceptorImpactos {
public:
    int32_t Inicializa(const NodoDatos* nodo) override;
    void RecibeImpacto(const ImpactoBicho& impacto) override;
    bool IsDestruido() const override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    uint8_t reparte = 0;
    int32_t blindaje = 0;
};

struct FilaImpactos {
    int32_t codigo = -1;
    int32_t tipoExplosion = -1;
    int32_t necesarios = 0;
    int32_t recibidos = 0;
};

class ReceptorImpactosExacto : public ReceptorImpactos {
public:
    // 1 (released, not configured) when a row of "CONFIGURACION" names an unknown damage source.
    int32_t Inicializa(const NodoDatos* nodo) override;
    uint8_t Libera() override;
    void RecibeImpacto(const ImpactoBicho& impacto) override;
    bool IsDestruido() const override { return destruido != 0; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    void CuentaImpacto(const ImpactoBicho& impacto);

    uint8_t reparte = 0;
    uint8_t atenua = 0;
    int32_t blindaje = 0;
    std::vector<FilaImpactos> filas;
    uint8_t destruido = 0;
    float alcanceExplosion = 100000.0f;

private:
    bool AlcanzaExplosion(const ImpactoBicho& impacto) const;
};

// The receiver a "TIPO_RECEPCION_IMPACTO" names ("ENERGIA", "EXACTO"); null for another.
ReceptorImpactos* CreaReceptorImpactos(const char* tipo);

// Sends `blanco` an impact of the template `plantilla` (the impact event), coming from where
// `fuente` stands; without a source, from where the target itself stands.
void EnviaImpacto(Bicho* fuente, Bicho& blanco, int32_t plantilla);
