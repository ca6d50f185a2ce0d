// Carrying the dog (action 96): a character walks to the dog and takes it among its carried items
// (hidden, the dog's model shown on the carrier), or puts the carried dog down beside itself. The
// dog stays carried between uses of the action; a carrier that dies puts it down.
#pragma once

#include <cstdint>

#include "Juego/Personajes/AccionUsuario.h"

class AULlevarBrundo : public AccionUsuario {
public:
    static constexpr int32_t ID = 96;
    static constexpr int32_t EVENTO_PERRO_COGIDO = 197;
    static constexpr int32_t EVENTO_PERRO_DEJADO = 198;
    // Capability bits: carrying the dog; not carrying it.
    static constexpr int32_t CAPACIDAD_LLEVA_PERRO = 60;
    static constexpr int32_t CAPACIDAD_PUEDE_COGER_PERRO = 117;
    // Entity-state bit a dog that may be carried has.
    static constexpr uint32_t ENTIDAD_PERRO_COGIBLE = 1u << 21;
    static constexpr int32_t APROXIMACION = 2;
    static constexpr const char* MODELO_PERRO = "brundo";

    enum EstadoLlevar : int32_t { LLEVAR_INACTIVO = 0, LLEVAR_ANDANDO = 1 };

    ~AULlevarBrundo() override;
    void Aborta() override;
    // 0 when configured, else 1.
    int32_t Configura(const NodoDatos* nodo) override;
    int32_t Engancha(Bicho* bicho, ComporUsuario* compor) override;
    void Paso() override;
    // 334 takes the order's dog, 335 puts the carried dog down, 21 stops; answered true. Others false.
    bool ProcesaOrden(const Orden* orden) override;
    void Comienza(const Orden* orden) override { ProcesaOrden(orden); }
    // A carrier that died puts the dog down; any other end keeps the dog carried.
    void Finaliza(int32_t motivo) override;
    bool IsActiva() override { return estado != LLEVAR_INACTIVO; }
    bool IsCancelable() override { return true; }
    bool IsIninterrumpible() override { return true; }
    int32_t GetIdAccion() override { return ID; }
    // No base delivery: the carrying or the may-carry capability bit.
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    int32_t GetEstado() const { return estado; }
    Bicho* GetPerro() const { return perro; }
    // The dog is set and among the carrier's items.
    bool IsLlevando() const;
    // The dog may be taken: set, carried by nobody, with the carriable bit.
    static bool IsCogible(const Bicho* perro);
    // The carrier died: the carried dog is set down beside it, unless the carrier's floor is
    // underwater. Nothing without a carried dog.
    void SueltaPorMuerte();

private:
    void LimpiaCampos();
    void Suelta();

    int32_t estado = LLEVAR_INACTIVO;
    Bicho* perro = nullptr;
};
