// What the entities and the parts above them ask of the running mission: its developer switches,
// its highlight requests, its data-file macro table and where its viewers look. The mission
// implements it (`Mision`); `GetConsultasMision` answers the running one, or null while no mission
// runs.
#pragma once

#include <cstdint>

class TablaMacros;
struct GETransformacion;

// Bits of the mission's request word (`GetPeticionesMision`) that switch highlights on: the items,
// the enemies in every scenario, and the enemies of the requested scenario only
// (`GetEscenarioPedido`).
constexpr uint32_t PETICION_RESALTE_OBJETOS = 0x1;
constexpr uint32_t PETICION_RESALTE_ENEMIGOS = 0x4;
constexpr uint32_t PETICION_RESALTE_ENEMIGOS_ESCENARIO = 0x8;

// The mission's first viewer, as the entities ask it where the screen looks. A viewer implements
// it (`V_Visor`); each answer needs the viewer's renderer, which the mission checks before it hands
// the viewer out.
class ConsultasVisor {
public:
    // The scenario shown.
    virtual int32_t GetNumEscenario() const = 0;
    // {offset x, offset y, zoom, inverse zoom}.
    virtual void GetEscalaPantalla(float escala[4]) const = 0;
    virtual void GetAnguloGiro(int32_t& salida) const = 0;
    virtual void GetAnguloInclinacion(int32_t& salida) const = 0;
    virtual const GETransformacion& GetTransformacion() const = 0;

protected:
    ~ConsultasVisor() = default;
};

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
    // The first viewer while it shows a scenario (it has a renderer), else null.
    virtual const ConsultasVisor* GetVisorPrincipal() const = 0;
    // The scenario the active viewer shows; -1 without viewers.
    virtual int32_t GetEscenarioActivo() const = 0;
    // The mission's name, and the frames drawn since it started.
    virtual const char* GetNombre() const = 0;
    virtual int32_t GetPintadas() const = 0;

protected:
    ~ConsultasMision() = default;
};

ConsultasMision* GetConsultasMision();
