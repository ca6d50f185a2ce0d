// What the pad control of the console-style interface reaches of the running mission: the
// interface's current panel and squad, the characters' places, the world's nearby and area
// queries, the tests of the context rows on doors, windows, ladders and abilities, and the active
// viewer. What the world does not answer yet keeps the empty answer: the forward-target query,
// the projections and the positions under a pixel (so aiming finds nothing and sends nothing),
// the rows on cable ends, interior doors, boxes, cabins and facades (not offered), and the
// viewer's camera motions.
#pragma once

#include "Juego/Interfaz/ControlConsola.h"

class EntornoInterfazMision;
class Mision;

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

private:
    SubInterfaz* Panel();

    Mision& mision;
    EntornoInterfazMision& interfaz;
};
