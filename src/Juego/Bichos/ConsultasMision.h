// What the entities ask of the running mission: its developer switches, its highlight requests and
// its data-file macro table. The mission implements it (`Mision`); `GetConsultasMision` answers the
// running one, or null while no mission runs.
#pragma once

#include <cstdint>

class TablaMacros;

// Bits of the mission's request word (`GetPeticionesMision`) that switch highlights on: the items,
// the enemies in every scenario, and the enemies of the requested scenario only
// (`GetEscenarioPedido`).
constexpr uint32_t PETICION_RESALTE_OBJETOS = 0x1;
constexpr uint32_t PETICION_RESALTE_ENEMIGOS = 0x4;
constexpr uint32_t PETICION_RESALTE_ENEMIGOS_ESCENARIO = 0x8;

class ConsultasMision {
public:
    // The developer switches: nobody is hurt; orders ignore the distance to their target.
    virtual bool IsInvulnerable() const = 0;
    virtual bool IsSinChequeoDistancia() const = 0;
    virtual uint32_t GetPeticionesMision() const = 0;
    virtual int32_t GetEscenarioPedido() const = 0;
    // The data-file macro table: the data files read while the mission loads and the items made
    // while it runs use it; a load or a saved game starts it anew.
    virtual TablaMacros* GetMacros() const = 0;

protected:
    ~ConsultasMision() = default;
};

ConsultasMision* GetConsultasMision();
