// What the running mission gives its in-game interface: the load screen's progress of the
// interface's phase, the application's key mapping, the mission's interface pictures and window
// tree, its request word, its collection book, its face sequences and the application's screens
// the interface asks for (inventory, collection book, information windows).
#pragma once

#include <memory>

#include "Juego/Interfaz/InfoPrismaticos.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Mision/EntornoConsolaMision.h"
#include "Juego/Vistas/ColaPeticionesVista.h"

class Mision;
class V_Visor;

class EntornoInterfazMision : public EntornoSupraInterfaz {
public:
    // The load screen's phase of the interface.
    static constexpr int32_t FASE_CARGA = 7;

    explicit EntornoInterfazMision(Mision& mision) : mision(mision), consola(mision, *this) {}
    EntornoConsola* GetEntornoConsola() override { return &consola; }
    void GetEstadoPad(EstadoPad& pad) override;
    void GetParametrosConsola(float& umbralMoverse, float& umbralCorrer, uint8_t& unSoloBicho) override;

    void ActualizaProgreso(int32_t porcentaje) override;
    bool IsComandoEnEvento(int32_t comando, const EventoInput& evento) override;
    int32_t BuscaComando(const char* nombre) override;
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) override;
    bool IsComandoActivo(const char* nombre) override;
    GEConjuntoLibrerias* GetLibreriasInterfaz() override;
    V_Ventana* GetRaiz() override;
    GEFuente* GetFuente(int32_t cual) override;
    const GEImagen* GetImagenCursor(int32_t cursor) override;
    void SetFlags(uint32_t bits) override;
    void QuitaFlags(uint32_t bits) override;
    void SetEscenarioPedido(int32_t valor) override;
    bool HayPaginasColeccionario() override;
    const Secuencias3d* GetSecuencias() override;
    // Question mode: the mission's window manager holds the handler; the characters of its views.
    void PonManejadorRaton(ManejadorRaton* manejador) override;
    Bicho* BuscaBichoEnVentana(V_Ventana* ventana, int32_t x, int32_t y) override;
    // The selected face's animation queue over the mission's face table.
    std::unique_ptr<ColaCara> CreaColaCara() override;
    // A face element's portrait: with 3D faces, the face sequences of the mission's face table;
    // without, its face picture (BMPS), the dead picture (MUERTO) and its animation file (ABI),
    // over the mission's interface pictures.
    std::unique_ptr<DibujoCara> CreaDibujoCara(const NodoDatos& bloque, const InfoBoton* conjunto) override;
    // The notebook map of the "LIBRETA" element, with the mission's notebook settings.
    std::unique_ptr<V_GraficoControl> CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque) override;
    bool IsPartidaRed() override;
    // The interface's screens: the inventory and collection book, and the information windows.
    void PideCambioPantalla(int32_t pantalla) override;
    void PideCambioPantallaMenu() override;
    // The view manager: its pick, the view under the mouse, the active view's motions and the
    // main view's scene and screen.
    bool GetPuntoRaton(PuntoCursor& punto) override;
    VisorInterfaz* GetVisorEnRaton() override;
    void DetieneActivo() override;
    ColaPeticionesVista* GetPeticionesVista() override;
    void SigueBichoActivo(Bicho* bicho) override;
    void DesplazaActivo(const PuntoCursor& punto) override;
    int32_t GetEscenarioActivo() override;
    void CentraVisorEnBicho(Bicho* bicho, int32_t escena) override;
    bool IsEnPantalla(const Bicho* bicho) override;
    Bicho* BuscaBichoEnCursor() override;
    // The countdown elements' side of the mission: its difficulty, its clock, the floors and the
    // active view.
    int32_t GetDificultad() override;
    void IniciaCuentaAtras(int32_t minutos, int32_t segundos, int32_t decimas, uint32_t evento) override;
    bool GetCuentaAtras(int32_t& minutos, int32_t& segundos, int32_t& decimas) override;
    void ParaCuentaAtras() override;
    PoligonoMapa* GetPoligonoBajoPunto(const char* escenario, const Vector3D& punto) override;
    bool IsVisorEnRatonConEscenario() override;
    void SitiaActivo(const Vector3D& punto, int32_t escenario) override;
    // The world's vision-cone target and witness marker.
    void SetConoAutomatico() override;
    void SuspendeCono() override;
    void MarcaBicho(Bicho* bicho) override;
    void ColocaTestigo(const PuntoCursor& punto) override;

private:
    // A viewer as the interface turns and drags it.
    class VisorMision : public VisorInterfaz {
    public:
        V_Visor* visor = nullptr;
        bool IsEscenarioGirable() override;
        void VistaAnterior() override;
        void VistaSiguiente() override;
        void GiraPuntoAnterior() override;
        void GiraPuntoSiguiente() override;
        bool IsGiroLibre() override;
        void GiraMas(int32_t angulo) override;
        float GetZoom() override;
        void GetCamaraEnPantalla(float punto[2]) override;
        void CentraEnPuntoPantalla(const float punto[2]) override;
    };

    Mision& mision;
    VisorMision visorRaton;
    EntornoConsolaMision consola;
};

// The view requests' questions about the interface's panels, answered from the mission's
// interface, and the binoculars information window they show; the rest keep the plain answers. The mission installs it while it has an interface.
class EntornoPeticionesMision : public CaraEntornoPeticiones {
public:
    explicit EntornoPeticionesMision(Mision& mision) : mision(mision) {}

    SubInterfaz* BuscaSubInterfaz(const Bicho* bicho) override;
    SubInterfaz* BuscaSubInterfazPorNombre(const char* nombre) override;
    const char* GetNombreSubInterfaz(const SubInterfaz* panel) override;
    Bicho* GetBichoSubInterfaz(const SubInterfaz* panel) override;
    SubInterfaz* GetSubInterfazActual() override;
    // The panel's look-around offsets.
    void GetDesplazamientosCamara(const SubInterfaz* panel, uint32_t& giro, uint32_t& inclinacion) override;
    // The console-style interface.
    bool IsModoInterfaz() override;

    // The binoculars information window, owned here and hung from the mission's root window
    // while shown.
    ~EntornoPeticionesMision() override;
    bool CreaVentanaInfo(int32_t id) override;
    void DestruyeVentanaInfo() override;
    void SituaVentanaInfo(int32_t x, int32_t y) override;
    void EnlazaVentanaInfo(Bicho* bicho) override;
    void AnadeVentanaInfo() override;
    void QuitaVentanaInfo() override;
    V_InfoPrismaticos* GetVentanaInfo() const { return ventanaInfo.get(); }

private:
    Mision& mision;
    std::unique_ptr<V_InfoPrismaticos> ventanaInfo;
};
