// The reader of the world's "FACHADAS" step: one facade description per entry, each with its
// facade wall in the world's wall list; once the mission is read, the descriptions are linked,
// prepared and grouped. It also answers the facades' questions about the running world while it is
// installed (`PonLectorSeccionMundo (PASO_FACHADAS, ...)` by the part that starts the game).
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Mapa/ServiciosFachada.h"
#include "Juego/Comun/LectoresMundo.h"

class LectorFachadas : public LectorSeccionMundo, public ServiciosFachada {
public:
    ~LectorFachadas() override;
    // Reads the entries in order; the first one refused is dropped and ends the reading. 0.
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;
    void PreparaTrasCarga(Mundo& mundo) override;

    // Answers for this world from now on (the cables' reader reads before the facades).
    void SetMundo(Mundo& m);
    // The world is being freed: the reader forgets it and stops answering as the facade services
    // until the next world is read.
    void OlvidaMundo();

    int32_t GetNumEscenario(const char* nombre) override;
    Cable* BuscaCable(const char* nombre) override;
    Bicho* BuscaBicho(const char* nombre, bool informa) override;
    DescripcionFachada* BuscaDescripcionFachada(int32_t id) override;
    // The facade the bicho's motor climbs (its navigation object), when it is one of this world's.
    DescripcionFachada* GetFachadaBicho(const Bicho* b) override;
    DescripcionFachada* GetFachadaDeValla(const Bicho* valla) override;
    void AvisaVentana(Bicho* ventana, DescripcionFachada* fachada) override { AvisaVentanaDeFachada(ventana, fachada); }
    void AvisaValla(Bicho* valla, DescripcionFachada* fachada) override { AvisaVallaDeFachada(valla, fachada); }
    int32_t GetMarcaFrame() override { return marcaFrame; }

private:
    std::vector<DescripcionFachada*> Descripciones(Mundo& m) const;

    Mundo* mundo = nullptr;
    int32_t marcaFrame = 0;
};
