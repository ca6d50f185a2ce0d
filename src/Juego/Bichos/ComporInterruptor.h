// A wall switch, lever or wheel. Thrown by a character (event 46) or by a mission event of its
// lists (50), it switches what is wired to it: powered entities lose or regain their power (158 /
// 159), activatable ones (lights, fences, doors) are turned off or on (226 / 227, each told a byte it
// sets when it acts) and cables are electrified or made safe. When nothing answers, the switch stays
// as it is. Its siblings follow its state (255 / 256) without switching their own wiring, and a
// mission event may be raised on each change. Its record is published as kind 68.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosDispositivos.h"

constexpr int32_t TIPO_COMPOR_INTERRUPTOR = 68;
// The bit a bound switch sets in its owner's second object mask, and the one that makes a switch
// with a view examinable in the first.
constexpr uint32_t MASCARA_B_INTERRUPTOR = 0x4000000;
constexpr uint32_t MASCARA_A_INTERRUPTOR_EXAMINABLE = 0x20;

class ComporInterruptor : public ComporConGrabacion {
public:
    static constexpr int32_t EVENTO_USADO = 46;
    static constexpr int32_t EVENTO_MISION = 50;  // parameter: the 32-bit event id
    static constexpr int32_t EVENTO_SIN_CORRIENTE = 158;
    static constexpr int32_t EVENTO_CON_CORRIENTE = 159;
    static constexpr int32_t EVENTO_APAGA = 226;  // parameter: the accepted byte
    static constexpr int32_t EVENTO_ENCIENDE = 227;
    static constexpr int32_t EVENTO_HERMANO_ENCENDIDO = 255;
    static constexpr int32_t EVENTO_HERMANO_APAGADO = 256;
    // A name of the lists is cut to this many characters.
    static constexpr size_t TAM_NOMBRE = 31;

    ~ComporInterruptor() override;
    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    // The final pose, the names resolved, a view taken from a sibling and the mission events
    // subscribed to.
    void PostActualiza() override;

    DatosInterruptor datos;
    // The names read, until the switch enters the world.
    std::vector<std::string> nombresHermanos;
    std::vector<std::string> nombresElectrificados;
    std::vector<std::string> nombresActivables;
    std::vector<std::string> nombresCables;
    std::vector<Bicho*> activables;
    std::vector<Cable*> cables;
    std::vector<Bicho*> hermanos;
    std::vector<Bicho*> electrificados;
    std::vector<uint32_t> eventosActivadores;
    std::vector<uint32_t> eventosDesactivadores;
    uint32_t eventoAlActivarse = 0;
    uint32_t eventoAlDesactivarse = 0;

protected:
    void LimpiaCampos() override;
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_INTERRUPTOR; }
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }

private:
    // Switches what is wired; true when something answered.
    bool Conmuta(bool era);
    // The new state's pose, the siblings told, the mission event raised.
    void Cambia(bool encendido);
};
