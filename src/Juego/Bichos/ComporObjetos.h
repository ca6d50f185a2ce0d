// Scenery and item behaviours whose construction, destruction and save belong with the behaviour
// registry: the first-aid kit, the flamethrower and its flame, the bazooka, the decoy, the
// footprint, the ladder access, the alarm light, the smoke column and the campfire. Each holds the
// fields its save keeps, in their saved order; configuration from data and per-tick logic are the
// scenery behaviours' own and are not here. Loading publishes the kind code of the classes that
// have one into the owner, with the first own field as the kind data.
#pragma once

#include <cstdint>

#include "Juego/Bichos/Compor.h"
#include "base/Vectores.h"

class Ruido;
class PoligonoMapa;

constexpr int32_t TIPO_COMPOR_SENUELO = 5;
constexpr int32_t TIPO_COMPOR_PISADA = 9;
constexpr int32_t TIPO_COMPOR_BOTIQUIN = 29;
constexpr int32_t TIPO_COMPOR_LANZALLAMAS = 35;
constexpr int32_t TIPO_COMPOR_BAZOOKA = 36;
constexpr int32_t TIPO_COMPOR_ACCESO_ESCALA = 54;

// The shape shared by these saves: the base part, then the class's own items; a failure releases
// the behaviour and answers 1.
class ComporConGrabacion : public Compor {
public:
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

protected:
    // Clears the own fields before a load.
    virtual void LimpiaCampos() = 0;
    // The own items; non-zero on failure.
    virtual int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) = 0;
    // The kind code published into the owner on load (0: none), and on save too when asked.
    virtual int32_t GetCodigoTipo() const { return 0; }
    virtual void* GetDatosTipo() { return nullptr; }
    virtual bool PublicaAlGrabar() const { return false; }

public:
    void PublicaTipo() override;
};

class ComporBotiquin : public ComporConGrabacion {
public:
    ~ComporBotiquin() override { DestruyeBase(); }
    int32_t dosis = 0;  // "CANT_DE_DOSIS"

protected:
    void LimpiaCampos() override { dosis = 0; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_BOTIQUIN; }
    void* GetDatosTipo() override { return &dosis; }
    bool PublicaAlGrabar() const override { return true; }
};

class ComporLanzallamas : public ComporConGrabacion {
public:
    ~ComporLanzallamas() override { DestruyeBase(); }
    int32_t combustible = 0;
    int32_t capacidad = 0;  // "CANT_DE_COMBUSTIBLE"
    float anchoLlama = 0.0f;  // "ANCHO_LLAMA"
    float largoLlama = 0.0f;  // "LARGO_LLAMA"
    float altoLlama = 0.0f;  // "ALTO_LLAMA"

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_LANZALLAMAS; }
    void* GetDatosTipo() override { return &combustible; }
};

class ComporLlama : public ComporConGrabacion {
public:
    ~ComporLlama() override { DestruyeBase(); }
    Bicho* portador = nullptr;  // "LANZALLAMAS_DUENO"

protected:
    void LimpiaCampos() override { portador = nullptr; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class ComporBazooka : public ComporConGrabacion {
public:
    ~ComporBazooka() override { DestruyeBase(); }
    int32_t unidades = 0;  // "NUMUNIDADES"
    int32_t cohetes = 0;  // "NUMBALAS"
    uint8_t estado = 0;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_BAZOOKA; }
    void* GetDatosTipo() override { return &unidades; }
};

class ComporSenuelo : public ComporConGrabacion {
public:
    ~ComporSenuelo() override { DestruyeBase(); }
    uint8_t disparado = 0;
    uint8_t sonando = 0;
    int32_t estado = 0;  // 0 sounding, 1 silent, 2 triggered
    int32_t sonido = 0;
    Ruido* ruido = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_SENUELO; }
    void* GetDatosTipo() override { return &disparado; }
};

class ComporPisada : public ComporConGrabacion {
public:
    ~ComporPisada() override { DestruyeBase(); }
    Bicho* autor = nullptr;  // "DUENOPISADA"
    float angulo = 0.0f;  // "ANGULO"
    int32_t ticksVida = 0;  // "TIEMPOVIDA"
    int32_t reserva = 0;
    uint8_t colocada = 0;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_PISADA; }
    void* GetDatosTipo() override { return &autor; }
};

class ComporAccesoEscala : public ComporConGrabacion {
public:
    ~ComporAccesoEscala() override { DestruyeBase(); }
    uint8_t estado = 0;
    int32_t campos[4] = {};
    PoligonoMapa* poligono = nullptr;
    Bicho* usuario = nullptr;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_ACCESO_ESCALA; }
    void* GetDatosTipo() override { return &estado; }
};

class ComporLuzAlarma : public ComporConGrabacion {
public:
    ~ComporLuzAlarma() override { DestruyeBase(); }
    int32_t encendida = 0;
    int32_t pulso = 0;  // -10 to 10

protected:
    void LimpiaCampos() override { encendida = pulso = 0; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class ComporColumnaHumo : public ComporConGrabacion {
public:
    ~ComporColumnaHumo() override { DestruyeBase(); }
    int32_t cantidad = 0;  // "CANTIDAD"
    int32_t duracion = 0;  // "DURACION"
    int32_t tamano = 0;  // "TAMANO" minus one
    int32_t radio = 0;  // "RADIO"
    int32_t oscuro = 0;  // "OSCURO"
    Vector3D posicion;  // "POSICION"
    int32_t enMarcha[2] = {};

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
};

class ComporFogata : public ComporConGrabacion {
public:
    ~ComporFogata() override { DestruyeBase(); }
    int32_t enMarcha[2] = {};
    Vector3D posicion;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
};
