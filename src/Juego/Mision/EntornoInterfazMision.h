// What the running mission gives its in-game interface: the load screen's progress of the
// interface's phase, the application's key mapping, the mission's interface pictures and window
// tree, its request word, its collection book and its face sequences.
#pragma once

#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Vistas/ColaPeticionesVista.h"

class Mision;

class EntornoInterfazMision : public EntornoSupraInterfaz {
public:
    // The load screen's phase of the interface.
    static constexpr int32_t FASE_CARGA = 7;

    explicit EntornoInterfazMision(Mision& mision) : mision(mision) {}

    void ActualizaProgreso(int32_t porcentaje) override;
    bool IsComandoEnEvento(int32_t comando, const EventoInput& evento) override;
    int32_t BuscaComando(const char* nombre) override;
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) override;
    bool IsComandoActivo(const char* nombre) override;
    GEConjuntoLibrerias* GetLibreriasInterfaz() override;
    V_Ventana* GetRaiz() override;
    void SetFlags(uint32_t bits) override;
    void QuitaFlags(uint32_t bits) override;
    void SetEscenarioPedido(int32_t valor) override;
    bool HayPaginasColeccionario() override;
    const Secuencias3d* GetSecuencias() override;
    bool IsPartidaRed() override;

private:
    Mision& mision;
};

// The view requests' questions about the interface's panels, answered from the mission's
// interface; the rest keep the plain answers. The mission installs it while it has an interface.
class EntornoPeticionesMision : public CaraEntornoPeticiones {
public:
    explicit EntornoPeticionesMision(Mision& mision) : mision(mision) {}

    SubInterfaz* BuscaSubInterfaz(const Bicho* bicho) override;
    SubInterfaz* BuscaSubInterfazPorNombre(const char* nombre) override;
    const char* GetNombreSubInterfaz(const SubInterfaz* panel) override;
    Bicho* GetBichoSubInterfaz(const SubInterfaz* panel) override;
    SubInterfaz* GetSubInterfazActual() override;
    // The console-style interface.
    bool IsModoInterfaz() override;

private:
    Mision& mision;
};
