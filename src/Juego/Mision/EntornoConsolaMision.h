// What the pad control of the console-style interface reaches of the running mission: the
// interface's current panel and squad, the characters' places, the world's nearby, area and
// forward queries, the tests of the context rows on doors, windows, ladders, cables, facades and
// abilities, and the active viewer: its camera, its pixels and its pick. The rows on boxes,
// interior doors and vehicle cabins are never offered: the behaviours that would publish their
// data are not built.
#pragma once

#include "Juego/Interfaz/ControlConsola.h"

class EntornoInterfazMision;
class Mision;
class V_Visor;

class EntornoConsolaMision : public EntornoConsola {
public:
    EntornoConsolaMision(Mision& mision, EntornoInterfazMision& interfaz) : mision(mision), interfaz(interfaz) {}

    Bicho* GetBicho() override;
    void EnviaOrden(Orden& orden) override;
    const ListaItemsInterfaz* GetListaItems() override;
    LayoutInterfaz* GetLayout() override;
    std::vector<int32_t> GetIdentidadesPaneles() override;
    Bicho* GetBichoIdentidad(int32_t identidad) override;
    int32_t GetIdentidadActual() override;
    void SeleccionaIdentidad(int32_t identidad) override;
    void CentraEnBicho(Bicho* bicho) override;
    int32_t GetCaraIdentidad(int32_t identidad) override;
    void AbreInventario(Bicho* bicho) override;
    void AbreIntercambio(Bicho* bicho, Bicho* pareja) override;
    uint32_t GetPalabraTipo(Bicho* bicho, int32_t palabra) override;
    bool GetPosicion(Bicho* bicho, PosMundo& pos, uint32_t& angulo) override;
    bool IsEnVehiculo(Bicho* bicho) override;
    bool AdmiteControlPad(Bicho* bicho) override;
    float DistanciaCuad(Bicho* a, Bicho* b) override;
    bool IsAlAlcanceYVisible(Bicho* bicho, Bicho* otro, float distanciaCuad) override;
    void RecogeBichosCercanos(Bicho* bicho, float radio, uint32_t mascara2, uint32_t mascara3,
                              std::vector<Bicho*>& fuera) override;
    void RecogeAreas(Bicho* bicho, float radio, std::vector<ContactoArea>& fuera) override;
    void RecogeFachadas(Bicho* bicho, float radio, std::vector<ContactoArea>& fuera) override;
    bool IsPuertaAbierta(Bicho* puerta) override;
    bool PruebaAccionContextual(int32_t fila, Bicho* bicho, Bicho* objetivo, const ContactoArea* fachada) override;
    bool HayVisor() override;
    uint32_t GetAnguloGiroVisor() override;
    void SigueBicho(Bicho* bicho) override;
    void DetieneVisor() override;
    bool IsEnPoste(Bicho* bicho) override;
    Bicho* BuscaObjetoPortado(Bicho* bicho, int32_t tipo) override;
    void GetExtremosCable(Bicho* bicho, Bicho*& a, Bicho*& b) override;
    void DesplazaVisor(int32_t direccion, float unidades) override;
    bool IsEscenarioGirable() override;
    bool IsEscenarioLibre() override;
    int32_t GetTipoEscenarioVisor() override;
    bool PuedeZoom() override;
    void ZoomMovimiento(bool aumenta) override;
    void ZoomFactor(bool aumenta, float factor) override;
    void GiraVisor(uint32_t angulo) override;
    void CambiaVista(bool siguiente) override;
    void CambiaEscenario(bool siguiente) override;
    bool ProyectaPunto(float x, float y, float z, int32_t pixel[2]) override;
    bool PosicionBajoPixel(const int32_t pixel[2], PosMundo& pos) override;
    bool GetRectVisor(int32_t rect[4]) override;
    bool GetAnclaBicho(Bicho* bicho, int32_t pixel[2]) override;
    void RecogeObjetivos(Bicho* bicho, int32_t clave, std::vector<Candidato>& fuera) override;
    bool GetPixelObjetivo(const EntradaObjetivo& objetivo, int32_t pixel[2]) override;
    bool BuscaObjetivoEnPunto(Bicho* bicho, int32_t clave, const int32_t pixel[2], EntradaObjetivo& fuera) override;
    bool PruebaPosicion(Bicho* bicho, int32_t clave, const PosMundo& pos) override;

    // Where the orders the pad control sends are told as well (developer runs list them); null
    // for nowhere.
    using TrazaOrden = void (*)(const Bicho* bicho, const Orden& orden);
    static void SetTrazaOrdenes(TrazaOrden traza) { s_trazaOrdenes = traza; }

private:
    SubInterfaz* Panel();
    // The active viewer with its renderer, or null.
    V_Visor* Visor();
    bool IsBichoObjetivo(Bicho* bicho, int32_t clave, Bicho* objetivo);
    bool IsDummyObjetivo(Bicho* bicho, int32_t clave, Dummy* dummy);

    static TrazaOrden s_trazaOrdenes;

    Mision& mision;
    EntornoInterfazMision& interfaz;
};
