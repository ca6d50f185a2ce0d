// The application's cursors as the program has them: the game's 202 cursors (`GestorCursores`),
// loaded with the application and kept until shutdown.
#pragma once

#include "Juego/Ordenes/GestorCursores.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"

class CursoresPrograma : public CursoresAplicacion {
public:
    int32_t Carga() override { return gestor.Carga(); }
    void Libera() override { gestor.Libera(); }
    void ReiniciaAnimacion(int32_t cursor) override { gestor.ReiniciaAnimacion(cursor); }
    const GEImagen* GetImagen(int32_t cursor) override { return gestor.GetCursor(cursor); }
    bool IsAnimacionCambiada(int32_t cursor) override { return gestor.AvanzaAnimacion(cursor); }
    int32_t GetModoLente(int32_t cursor) override { return gestor.GetModoLente(cursor); }
    const GEImagen* GetContorno(int32_t cursor) override { return gestor.GetContorno(cursor); }
    bool IsSinMarcaSuelo(int32_t cursor) override { return gestor.IsSinMarcaSuelo(cursor); }

    GestorCursores& GetGestor() { return gestor; }

private:
    GestorCursores gestor;
};
